// The bitmap reader from memory and from a stream that cannot seek: both must give the same
// picture (or both none) with the same few messages, and a picture read must have the sizes its
// pixels hold.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "render/bitmap.h"
#include "tests/support/unseekable_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    fuzz::quietDialogue quiet;
    const std::optional<bitmap> fromMemory = ReadBmp(data, size);
    const int memoryMessages = quiet.messages;
    TARN_FUZZ_CHECK(memoryMessages <= fuzz::kMostMessages);
    test::unseekableStream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<bitmap> fromStream = ReadBmp(in);
    TARN_FUZZ_CHECK(fromMemory.has_value() == fromStream.has_value());
    TARN_FUZZ_CHECK(quiet.messages == 2 * memoryMessages);
    if (!fromMemory) return 0;
    const bitmap& a = *fromMemory;
    const bitmap& b = *fromStream;
    TARN_FUZZ_CHECK(a.width == b.width && a.height == b.height && a.byteSize == b.byteSize);
    TARN_FUZZ_CHECK(a.pixels == b.pixels);
    TARN_FUZZ_CHECK(a.width > 0 && a.height > 0);
    TARN_FUZZ_CHECK(a.pixels.size() == static_cast<std::size_t>(BmpRowBytes(a.width)) *
                                           static_cast<std::size_t>(a.height));
    return 0;
}
