// The curve base: a line shape with a polyline body and a closed flag. Polygonal curves keep
// their points in the body; parametric curves derive from it too, their body being the
// polyline that approximates them.
//
// The world image of a curve is its kind code, the line-shape raw image, the body reference
// and the closed flag (then the kind's own fields), the base part's records, and the polyline
// body when there is one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/discrete/point_body.h"
#include "shapes/line_shape.h"

namespace tarn {

class dcurve : public lineShape {
public:
    // --- attributes ---
    void SetReproject(bool on) override {
        if (bodyP) bodyP->wasMoved = on;
    }

    // --- down-casts and type queries ---
    dcurve* AsDcurve() override { return this; }
    int Dimension() const override { return 1; }
    int Kind() const override { return 2; }
    bool IsCurve() const override { return true; }
    bool IsClosed() const override { return closed; }
    bool HasBody() const override { return bodyP != nullptr; }

    // --- drawing ---
    // The body polyline through the display's clipped lines, when visible.
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    // The polyline of GetPolyline: a loop (first point not repeated) when closed, else a strip.
    void Draw(renderContext& context) override;
    void DrawForPick(renderContext& context, int number) override;

    // --- view fitting, picking and containment ---
    void AddToViewBox(viewBox& box) override;
    // Mode 1 vertices; mode 2, and mode 4 until a surface was hit, segments.
    void Pick(display& d, pickRecord& pick) override;
    // Inside the closed polyline, in the curve's own x-y plane; false when open or bodiless.
    bool Contains(float x, float y) const override;
    bool GetPolyline(int& n, const point3*& points) const override;

    // --- world image body and listing ---
    // The base part, then the polyline body when the raw image said one follows.
    bool ImaBodyRestored(imageReader& in) override;
    // The line-shape lines, then "  bodyP:  " and "NULL" or the polyline body lines.
    void PrintBody(std::ostream& out) const override;
    // The base part, then the polyline body when there is one.
    bool Save(imageWriter& out) const override;

    // --- curve operations ---
    virtual float DomainLength() const { return 0; }
    // Length of the body polyline in local coordinates; 0 without body.
    virtual float BodyLength() const;
    // The first and last body points (the body must exist).
    virtual void FirstPoint(point3& p) const;
    virtual void LastPoint(point3& p) const;
    // The body segment nearest the cursor, then its nearest end point (pick record).
    virtual void PickSegment(display& d, pickRecord& pick);

    std::unique_ptr<pointBody> bodyP;
    bool closed = false;

protected:
    dcurve() = default;
    // Takes the points; closed when ClosePolyline snaps the last point onto the first.
    explicit dcurve(std::vector<point3> points);
    dcurve(std::vector<point3> points, bool isClosed);
    dcurve(const dcurve& source);

    // Code byte, raw image, then Save; reports "Error saving " name "!" on failure.
    bool WriteCurveRecord(imageWriter& out, std::uint8_t code, const char* name) const;
    // The raw image after the code byte: line-shape part, bodyP, closed, three reserved bytes.
    virtual bool WriteRawImage(imageWriter& out, std::uint32_t identity) const;
    virtual bool ReadRawImage(imageReader& in);

    // Reads the record after its code byte into this new curve: the raw image ("Error
    // restoring " name "!" on failure), then what follows ("Error restoring body in " name "!").
    bool RestoreRecord(imageReader& in, const char* name);

    bool storedBody_ = false;  // the raw image read said a body follows
};

}  // namespace tarn
