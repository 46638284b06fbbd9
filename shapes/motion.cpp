#include "shapes/motion.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "shapes/image_io.h"
#include "shapes/record_readers.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void motion::Tick(shape& s) {
    if (!active) return;
    if (delay > 0) {
        --delay;
        return;
    }
    delay = std::max(maxDelay, 0);
    ++moves;
    Move(s);
}

std::unique_ptr<motion> ReadMotionRecord(imageReader& in) {
    std::uint8_t code = 0;
    if (!in.U8(code)) return nullptr;
    const imageRecordReaders* readers = in.RecordReaders();
    if (readers == nullptr || !readers->motions) {
        SetStatusMessage("Unknown motion code in Restore!");
        return nullptr;
    }
    return readers->motions(code, in);
}

}  // namespace tarn
