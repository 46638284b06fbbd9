/*
 * Runs the registration functions one after another, base kinds first and motion records last; it
 * has no guard of its own, so a second call repeats them all.
 */
#include "shell/headless/record_kinds.h"

#include "animation/motion_image.h"
#include "robots/robot_base.h"

#include "shapes/curves/curve_kinds.h"
#include "shapes/discrete/discrete_kinds.h"
#include "shapes/record_kinds.h"
#include "shapes/surfaces/swept_kinds.h"
#include "shapes/surfaces/surface_kinds.h"

namespace tarn {

void RegisterEveryRecordKind() {
    RegisterBaseRecordKinds();
    RegisterDiscreteRecordKinds();
    RegisterCurveRecordKinds();
    RegisterSweptSurfaceKinds();
    RegisterSurfaceRecordKinds();
    RegisterRobotRecordKinds();
    InstallMotionRecords();
}

}  // namespace tarn
