// Every shape kind's world-image reader, registered in the registry of shapes/record_kinds.h:
// the rows of the kind table (files/shape_kinds.h) and those of the kinds it does not see (block
// arms and robots), and the makers of the surfaces a curve sweeps
// (shapes/surfaces/swept_makers.h). The reader of the motion records nested in shape records is
// each world's own (InstallMotionRecords, animation/motion_image.h). Both program hosts, the fuzz
// targets and the tests call it at start, before anything can read a world image; a new kind
// adds its row to one of the two tables, never a call here.
#pragma once

#include <span>

#include "shapes/record_kinds.h"

namespace tarn {

void RegisterEveryRecordKind();

// The rows of the kinds the kind table's layer does not see, in increasing code order.
std::span<const shapeRecordKind> UpperRecordKinds();

}  // namespace tarn
