#include "shapes/surfaces/swept_makers.h"

#include "shapes/curves/pcurve_sweeps.h"
#include "shapes/surfaces/rvsurf.h"
#include "shapes/surfaces/tcsurf.h"

namespace tarn {

namespace {

std::unique_ptr<shape> MakeTabCyl(std::unique_ptr<pcurve> curve, const vector3& sweep) {
    return std::make_unique<tcsurf>(sweep.x, sweep.y, sweep.z, std::move(curve));
}

std::unique_ptr<shape> MakeRevolution(std::unique_ptr<pcurve> curve, float a0, float a1) {
    return std::make_unique<rvsurf>(std::move(curve), a0, a1, false);
}

}  // namespace

void InstallSweptSurfaceMakers() {
    parametricSweepMakers makers;
    makers.tabCyl = MakeTabCyl;
    makers.revolve = MakeRevolution;
    FixParametricSweepMakers(makers);
}

}  // namespace tarn
