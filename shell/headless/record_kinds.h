// Every shape library's record readers, registered in the one table of shapes/record_kinds.h,
// and the reader of the motion records nested in shape records (animation/motion_image.h).
// Both program hosts call it at start, before anything can read a world image; a new shape
// library adds its Register...RecordKinds call here.
#pragma once

namespace tarn {

void RegisterEveryRecordKind();

}  // namespace tarn
