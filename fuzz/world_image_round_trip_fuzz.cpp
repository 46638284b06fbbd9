// World images round trip: an image that reads saves an image that reads again and saves the
// same bytes.
#include <cstdint>
#include <optional>
#include <string>

#include "animation/motion_image.h"
#include "files/world_image.h"
#include "fuzz/fuzz_support.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    static const bool registered = (RegisterEveryRecordKind(), true);
    (void)registered;
    fuzz::quietDialogue quiet;
    world first;
    InstallMotionRecords(first);
    if (!RestoreWorldFromBuffer(first, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    const std::optional<std::string> saved = SaveWorldToBuffer(first);
    TARN_FUZZ_CHECK(saved.has_value());
    world second;
    InstallMotionRecords(second);
    TARN_FUZZ_CHECK(RestoreWorldFromBuffer(second, *saved));
    const std::optional<std::string> again = SaveWorldToBuffer(second);
    TARN_FUZZ_CHECK(again.has_value());
    TARN_FUZZ_CHECK(*again == *saved);
    return 0;
}
