#include "shell/headless/record_kinds.h"

#include "files/shape_kinds.h"
#include "robots/robot.h"
#include "robots/robot_base.h"
#include "shapes/surfaces/swept_makers.h"

namespace tarn {
namespace {

// code, alert name, image factory, raw image size, listing name (block arms and robots write
// no listing).
constexpr shapeRecordKind kUpperKinds[] = {
    {kindCode::blockArm, "blockArm", ReadBlockArmRecord, 812, nullptr},
    {kindCode::robot, "robot", ReadRobotRecord, 292, nullptr},
};

}  // namespace

std::span<const shapeRecordKind> UpperRecordKinds() { return kUpperKinds; }

void RegisterEveryRecordKind() {
    FixRecordKinds(ShapeRecordKinds(), kUpperKinds);
    InstallSweptSurfaceMakers();
}

}  // namespace tarn
