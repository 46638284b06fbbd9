// The sweeps of every parametric curve: revolution frames from nine samples of the curve, and
// the tabulated cylinders and surfaces of revolution made of copies of it.
#include "shapes/curves/pcurve_sweeps.h"

#include <atomic>
#include <vector>

#include "geometry/frame.h"
#include "shapes/curves/pcurve.h"
#include "shapes/discrete/sweeps.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The fixed makers, null until FixParametricSweepMakers; it only ever goes from null to them.
std::atomic<const parametricSweepMakers*> theMakers{nullptr};

const parametricSweepMakers& Makers() {
    static const parametricSweepMakers none;
    const parametricSweepMakers* fixed = theMakers.load(std::memory_order_acquire);
    return fixed != nullptr ? *fixed : none;
}

// Nine samples from lb to ub, placed by the curve's frame (the coordinates the surfaces made of
// the curve see it in).
std::vector<point3> RevolveSamples(const pcurve& c) {
    std::vector<point3> pts;
    const float step = (c.ub - c.lb) * 0.125f;
    float t = c.lb;
    for (int k = 0; k < 9; ++k, t += step) {
        point3 p;
        c.Eval(t, p);
        pts.push_back(ApplyToPoint(c.frameOf, p));
    }
    return pts;
}

std::unique_ptr<pcurve> CopyCurve(const pcurve& c) {
    std::unique_ptr<shape> copy = c.Copy();
    if (!copy || !copy->AsPcurve()) return nullptr;
    return std::unique_ptr<pcurve>(static_cast<pcurve*>(copy.release()));
}

}  // namespace

// The makers are a function-local static: set once, by the first call, under the guard of its
// initialisation, and never written again.
void FixParametricSweepMakers(const parametricSweepMakers& makers) {
    static const parametricSweepMakers fixed = makers;
    theMakers.store(&fixed, std::memory_order_release);
}

// The polyline rule makes the frame (axis, radial, axis x radial); the surfaces of revolution
// take its columns as radial, axis x radial, axis.
bool pcurve::RevolveFrame(frame& out) const {
    frame f;
    const bool ok = RevolveFrameOfPoints(RevolveSamples(*this), f);
    FrameFromAxes(YAxis(f), ZAxis(f), XAxis(f), Origin(f), out);
    return ok;
}

bool pcurve::GenRevolveFrame(const point3& a, const point3& b, frame& out) const {
    return GenRevolveFrameOfPoints(RevolveSamples(*this), a, b, out);
}

std::unique_ptr<shape> pcurve::TabCylShapeP(float x, float y, float z, bool base, bool top) const {
    (void)base, (void)top;
    if (!Makers().tabCyl) return nullptr;
    std::unique_ptr<pcurve> copy = CopyCurve(*this);
    if (!copy) return nullptr;
    return Makers().tabCyl(std::move(copy), {x, y, z});
}

std::unique_ptr<shape> pcurve::RevolvedShapeP(float a0, float a1) const {
    frame f;
    if (!RevolveFrame(f)) {
        Message("A degenerate surface of revolution in RevolvedShapeP!");
        return nullptr;
    }
    if (!Makers().revolve) return nullptr;
    std::unique_ptr<pcurve> copy = CopyCurve(*this);
    if (!copy) return nullptr;
    return Makers().revolve(std::move(copy), a0, a1);
}

std::unique_ptr<shape> pcurve::GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                                 float a1) const {
    frame f;
    if (!GenRevolveFrame(a, b, f)) {
        Message("A degenerate surface of revolution in GenRevolvedShapeP!");
        return nullptr;
    }
    if (!Makers().revolve) return nullptr;
    std::unique_ptr<pcurve> copy = CopyCurve(*this);
    if (!copy) return nullptr;
    // In the axis frame's coordinates the line from a to b is the copy's x axis.
    frame inverse;
    InvertRigid(f, inverse);
    copy->Transform(inverse);
    std::unique_ptr<shape> surface = Makers().revolve(std::move(copy), a0, a1);
    if (surface) surface->Transform(f);
    return surface;
}

}  // namespace tarn
