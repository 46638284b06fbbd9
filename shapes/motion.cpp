#include "shapes/motion.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "shapes/image_io.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

motionReader& InstalledReader() {
    static motionReader reader;
    return reader;
}

}  // namespace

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

void SetMotionReader(motionReader reader) { InstalledReader() = std::move(reader); }

std::unique_ptr<motion> ReadMotionRecord(imageReader& in) {
    std::uint8_t code = 0;
    if (!in.U8(code)) return nullptr;
    if (!InstalledReader()) {
        SetStatusMessage("Unknown motion code in Restore!");
        return nullptr;
    }
    return InstalledReader()(code, in);
}

}  // namespace tarn
