// The record readers of the parametric curves, registered in the table of
// shapes/record_kinds.h.
#pragma once

namespace tarn {

// Registers the readers of codes 71, 72, 76 and 77.
void RegisterCurveRecordKinds();

}  // namespace tarn
