/*
 * Implements a polyline shape as a thin layer over other code. The curve base class does the
 * listing and record work, given this type's title, kind code and name, and the free functions of
 * sweeps.h build the extruded and revolved shapes from the curve passed to them as *this. A record
 * is read back by a separate function, which starts from an empty curve and fills it.
 */
#include "shapes/discrete/poly_curve.h"

#include <ostream>

#include "shapes/discrete/sweeps.h"
#include "shapes/kind_codes.h"

namespace tarn {

void polyCurve::Print(std::ostream& out) const {
    out << "Shape type:  polyCurve\n";
    PrintBody(out);
    out << "\n";
}

bool polyCurve::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::polyCurve), "polyCurve");
}

std::unique_ptr<shape> polyCurve::Copy() const {
    return std::unique_ptr<shape>(new polyCurve(*this));
}

std::unique_ptr<shape> ReadPolyCurveRecord(imageReader& in) {
    // The default constructor is protected, so std::make_unique could not call it; this friend
    // function can.
    std::unique_ptr<polyCurve> restored(new polyCurve());
    if (!restored->RestoreRecord(in, "polyCurve")) return nullptr;
    return restored;
}

// --- sweeps ---

bool polyCurve::RevolveFrame(frame& out) const { return PolylineRevolveFrame(*this, out); }

bool polyCurve::GenRevolveFrame(const point3& a, const point3& b, frame& out) const {
    return PolylineGenRevolveFrame(*this, a, b, out);
}

std::unique_ptr<shape> polyCurve::TabCylShapeP(float x, float y, float z, bool base,
                                               bool top) const {
    return ExtrudePolyline(*this, {x, y, z}, base, top);
}

std::unique_ptr<shape> polyCurve::RevolvedShapeP(float a0, float a1) const {
    return PolylineRevolvedShapeP(*this, a0, a1);
}

std::unique_ptr<shape> polyCurve::GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                                    float a1) const {
    return PolylineGenRevolvedShapeP(*this, a, b, a0, a1);
}

}  // namespace tarn
