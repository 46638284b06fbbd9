// What the surfaces made of a parametric curve share: the private copy of the curve (placed in
// the surface's coordinates by the curve's own frame), the form number, and the world image
// body that follows the surface part with the curve's complete record.
#pragma once

#include <iosfwd>
#include <memory>

#include "shapes/curves/pcurve.h"
#include "shapes/surfaces/psurface.h"

namespace tarn {

// "Invalid auxiliary shape: " + "NULL" / "world" / "affixed" / "bounded" for a curve that is
// not a free shape; true when it is. Surfaces made from curves keep the curve all the same.
bool CheckAuxiliaryCurve(const shape* curve);

// "(x,y,z)" after label, each in width 5 and precision 2, and a line end.
void PrintTripleLine(std::ostream& out, const char* label, const vector3& v);

class curveSurface : public psurface {
public:
    ~curveSurface() override;

    // The psurface part, then the curve's complete record.
    bool Save(imageWriter& out) const override;
    // The psurface part, then one shape record; fails unless it is a parametric curve.
    bool ImaBodyRestored(imageReader& in) override;

    void SetFormNo(int formNo) override { this->formNo = formNo; }
    // S, S_u, S_uu and S, S_v, S_vv from the single operations.
    bool UPartials2(float u, float v, surfPartials& out) const override;
    bool VPartials2(float u, float v, surfPartials& out) const override;
    const pcurve* Curve() const { return curveP.get(); }

    std::int32_t formNo = 0;
    std::unique_ptr<pcurve> curveP;

protected:
    // Takes the curve after checking that it is a free shape.
    curveSurface(float a0, float a1, float b0, float b1, int ur, int vr,
                 std::unique_ptr<pcurve> curve);
    // A deep copy, the curve copied with it.
    curveSurface(const curveSurface& source);
    curveSurface() = default;
};

}  // namespace tarn
