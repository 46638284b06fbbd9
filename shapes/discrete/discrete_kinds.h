// The record readers of the point sets, frame objects, polygonal curves, polyhedra and
// discrete quadrics, registered in the table of shapes/record_kinds.h.
#pragma once

namespace tarn {

// Registers the readers of codes 50, 51, 60 to 64 and 100 to 106.
void RegisterDiscreteRecordKinds();

}  // namespace tarn
