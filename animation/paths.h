// Paths: a private copy of a curve with a frame that moves along it.
//
// A path holds the current parameter curT on its curve, the current point curPt and the current
// orientation curRm (its columns are the path frame's x, y and z axes), all in world
// coordinates: the curve is evaluated in its own coordinates and mapped by its frame. The x axis
// follows the curve's unit tangent; at each step the frame turns by the smallest rotation that
// takes the old tangent onto the new one, so a shape riding the path keeps its up side up.
//
// `pwlPath` runs on a piecewise-linear curve (`pwlCurve`, its path resolution), `smoothPath` on
// a parametric curve (`pcurve`, its curve resolution). The curve never belongs to the world; a
// path made from a world curve owns a copy of it.
#pragma once

#include <iosfwd>
#include <memory>

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/curves/pcurve.h"
#include "shapes/discrete/pwl_curve.h"

namespace tarn {

class imageWriter;
class shape;

class pathObject {
public:
    virtual ~pathObject() = default;
    pathObject& operator=(const pathObject&) = delete;

    // A new path with its own copy of the curve, at the same place.
    virtual std::unique_ptr<pathObject> Copy() const = 0;

    // --- what the path forwards to its curve ---
    virtual shape& Curve() = 0;
    virtual const shape& Curve() const = 0;
    virtual void GetDomain(float& lb, float& ub) const = 0;
    // The path resolution of a pwlCurve, the curve resolution of a pcurve.
    virtual int GetRes() const = 0;
    virtual void SetRes(int res) = 0;
    bool IsClosed() const { return Curve().IsClosed(); }
    // Point and (unnormalised) tangent at t, in world coordinates.
    virtual void PointAndTangent(float t, point3& p, vector3& tangent) const = 0;

    // --- moving along the path ---
    // The signed length of the domain (ub - lb).
    float DomainLength() const;
    // curT := t, and the path frame there: x the unit tangent, z the current z axis, y = z x x
    // (the identity orientation when the tangent vanishes).
    void SetT(float t);
    // One step of step along the parameter: an open path stops at its end, a closed one wraps
    // around; the frame turns with the tangent. A vanishing tangent keeps the old x axis after
    // the alert "Zero tangent in NextPosition!".
    void NextPosition(float step);
    // NextPosition(DomainLength / resolution), then the shape turns with the path frame and
    // its origin goes to curPt. Only the shape's own frame is written (no child or affixed
    // shape follows, the renormalisation counter is untouched).
    void Advance(shape& s);
    // The point at the start of the domain, in world coordinates.
    point3 StartPoint() const;

    // --- listing and world image ---
    // "Path object type:  " and the curve's class, curT, curPt, curRm, then the curve's body
    // listing.
    void PrintBody(std::ostream& out) const;
    // Code byte 170 or 171, the 60-byte raw part, then the curve's shape record. A failure shows
    // "Error saving pwlPath!" / "Error saving smoothPath!".
    bool WriteIma(imageWriter& out) const;

    float curT = 0;
    point3 curPt{0, 0, 0};
    matrix3 curRm;  // columns: the x, y and z axes of the path frame
    // A run of moves without a tangent is told once, at its first move (not stored in images).
    bool zeroTangentTold = false;

protected:
    pathObject() = default;
    pathObject(const pathObject& source) = default;

    virtual int Code() const = 0;
    virtual const char* CurveClassName() const = 0;  // "pwlCurve" or "pcurve"
    virtual const char* SaveFailure() const = 0;
};

class pwlPath final : public pathObject {
public:
    // Takes the curve: curT 0, curPt its first point, x along its first segment, y level
    // ((-x.y, x.x, 0) made unit; (1, 0, 0) for a vertical first segment), z = x cross y. A curve
    // without a polyline: "Impossible case in pwlPath constructor!", the origin and the
    // identity orientation.
    explicit pwlPath(std::unique_ptr<pwlCurve> curve);

    std::unique_ptr<pathObject> Copy() const override;
    shape& Curve() override { return *curve_; }
    const shape& Curve() const override { return *curve_; }
    pwlCurve& PwlCurve() { return *curve_; }
    void GetDomain(float& lb, float& ub) const override { curve_->GetDomain(lb, ub); }
    int GetRes() const override { return curve_->GetPathRes(); }
    void SetRes(int res) override { curve_->SetPathRes(res); }
    void PointAndTangent(float t, point3& p, vector3& tangent) const override;

    // A path restored from a world image: the raw part read, the curve to come.
    struct restored {};
    pwlPath(restored, std::unique_ptr<pwlCurve> curve);

protected:
    int Code() const override;
    const char* CurveClassName() const override { return "pwlCurve"; }
    const char* SaveFailure() const override { return "Error saving pwlPath!"; }

private:
    pwlPath(const pwlPath& source);
    std::unique_ptr<pwlCurve> curve_;
};

class smoothPath final : public pathObject {
public:
    // Takes the curve (giving it a body to be drawn by when it has none): curT its lower bound,
    // curPt the point there, x the unit tangent, y the second derivative made perpendicular to
    // x (else (-x.y, x.x, 0) made unit, else (1, 0, 0)), z = x cross y; a vanishing tangent
    // gives the identity orientation.
    explicit smoothPath(std::unique_ptr<pcurve> curve);

    std::unique_ptr<pathObject> Copy() const override;
    shape& Curve() override { return *curve_; }
    const shape& Curve() const override { return *curve_; }
    pcurve& Pcurve() { return *curve_; }
    void GetDomain(float& lb, float& ub) const override { curve_->GetDomain(lb, ub); }
    int GetRes() const override { return curve_->GetCurveRes(); }
    void SetRes(int res) override { curve_->SetCurveRes(res); }
    void PointAndTangent(float t, point3& p, vector3& tangent) const override;

    struct restored {};
    smoothPath(restored, std::unique_ptr<pcurve> curve);

protected:
    int Code() const override;
    const char* CurveClassName() const override { return "pcurve"; }
    const char* SaveFailure() const override { return "Error saving smoothPath!"; }

private:
    smoothPath(const smoothPath& source);
    std::unique_ptr<pcurve> curve_;
};

}  // namespace tarn
