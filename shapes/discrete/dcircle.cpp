/*
 * Approximates a circle by a closed polyline and carries its radius and resolution through
 * listings, copies and world records. MakeBody sizes the point array and EvalGeom fills it, so
 * after a change of r alone EvalGeom can recompute the points in place. A record holds r and res
 * behind the curve fields, and ReadDcircleRecord fills a default circle from them.
 */
#include "shapes/discrete/dcircle.h"

#include <cmath>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/resolution_bounds.h"

namespace tarn {

void dcircle::Print(std::ostream& out) const {
    out << "Shape type:  dcircle\n";
    PrintBody(out);
    out << "\n";
    out << "  r  : " << r << "\n";
    out << "  res: " << res << "\n";
}

bool dcircle::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::dcircle), "dcircle");
}

std::unique_ptr<shape> dcircle::Copy() const { return std::unique_ptr<shape>(new dcircle(*this)); }

// A resolution below 1 makes an empty body rather than a division by zero.
void dcircle::MakeBody() {
    bodyP = std::make_unique<pointBody>();
    if (res < 1) return;
    bodyP->points.resize(static_cast<std::size_t>(res) + 1);
    EvalGeom();
}

void dcircle::EvalGeom() {
    // The array must already hold res + 1 points; after a change of res nothing is written until
    // MakeBody has run.
    if (!bodyP || res < 1 || bodyP->NumPoints() != res + 1) return;
    const float step = static_cast<float>(6.283185 / res);
    float theta = 0;
    for (int i = 0; i < res; ++i) {
        bodyP->points[static_cast<std::size_t>(i)] = {r * std::cos(theta), r * std::sin(theta), 0};
        theta += step;
    }
    // Copied, not computed: the summed angle carries rounding, which would leave a small gap
    // between the ends.
    bodyP->points[static_cast<std::size_t>(res)] = bodyP->points[0];
}

bool dcircle::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    polyCurve::WriteRawImage(out, identity);
    out.F32(r);
    return out.I32(res);
}

bool dcircle::ReadRawImage(imageReader& in) {
    float radius = 0;
    std::int32_t resolution = 0;
    if (!polyCurve::ReadRawImage(in)) return false;
    in.F32(radius);
    if (!in.I32(resolution)) return false;
    if (resolution < 2 || resolution > kMaxCurveRes) return false;
    // Assigned only after the range check, so a refused record leaves r and res as they were.
    r = radius;
    res = resolution;
    return true;
}

std::unique_ptr<shape> ReadDcircleRecord(imageReader& in) {
    std::unique_ptr<dcircle> restored(new dcircle());
    if (!restored->RestoreRecord(in, "dcircle")) return nullptr;
    return restored;
}

}  // namespace tarn
