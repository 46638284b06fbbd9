// World images read from a byte buffer into a world that already holds a shape, with a few
// alerts at most. An image that is refused must leave the world exactly as it was; one that is
// read must leave a world that saves, lists and clears.
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "animation/motion_image.h"
#include "files/world_image.h"
#include "fuzz/fuzz_support.h"
#include "shapes/discrete/block.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    static const bool registered = (RegisterEveryRecordKind(), true);
    (void)registered;
    fuzz::quietDialogue quiet;
    world w;
    InstallMotionRecords(w);
    std::unique_ptr<shape> kept = std::make_unique<block>(1, 2, 3);
    TARN_FUZZ_CHECK(w.AddToWorld(kept, "kept") == kAdded);
    const std::optional<std::string> before = SaveWorldToBuffer(w);
    TARN_FUZZ_CHECK(before.has_value());

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool read = RestoreWorldFromBuffer(w, bytes);
    TARN_FUZZ_CHECK(quiet.messages <= fuzz::kMostMessages);
    const std::optional<std::string> after = SaveWorldToBuffer(w);
    TARN_FUZZ_CHECK(after.has_value());
    if (!read) {
        TARN_FUZZ_CHECK(*after == *before);
        return 0;
    }
    std::ostringstream listing;
    for (shape* s : w.worldShapes) s->Print(listing);
    w.ClearWorld();
    TARN_FUZZ_CHECK(w.CountShapes() == 0 && w.affixGroups.empty());
    return 0;
}
