// The record readers of the parametric surfaces, registered in the table of
// shapes/record_kinds.h.
#pragma once

namespace tarn {

// Registers the readers of codes 135 (pmsurf) and 136 (rbsurf).
void RegisterSurfaceRecordKinds();

}  // namespace tarn
