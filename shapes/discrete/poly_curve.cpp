#include "shapes/discrete/poly_curve.h"

#include <ostream>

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
    std::unique_ptr<polyCurve> restored(new polyCurve());
    if (!restored->RestoreRecord(in, "polyCurve")) return nullptr;
    return restored;
}

}  // namespace tarn
