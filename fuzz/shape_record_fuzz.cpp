// Shape records of every kind, chosen by their code byte (the input's first byte) through the
// table of record kinds. The record must read the same from a stream that knows its size, from
// one that does not and straight from the bytes in memory (as world images restored from memory
// are read), with a few alerts at most. A record read must write again, read back, and write
// the same bytes; its copy must write a record that reads, and listing and body making must not
// fail.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "animation/motion_image.h"
#include "fuzz/fuzz_support.h"
#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shapes/record_readers.h"
#include "shapes/shape.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/unseekable_stream.h"

namespace {

using namespace tarn;

// The motion records nested in shape records are read as a world reads them.
const imageRecordReaders kReaders{ReadMotion, nullptr};

std::unique_ptr<shape> ReadFromMemory(const std::string& bytes) {
    imageReader reader{std::string_view(bytes)};
    reader.SetRecordReaders(&kReaders);
    return ReadCodedShapeRecord(reader);
}

std::unique_ptr<shape> Read(const std::string& bytes, bool sized) {
    if (sized) {
        std::istringstream in(bytes);
        imageReader reader(in);
        reader.SetRecordReaders(&kReaders);
        return ReadCodedShapeRecord(reader);
    }
    test::unseekableStream in(bytes);
    imageReader reader(in);
    reader.SetRecordReaders(&kReaders);
    return ReadCodedShapeRecord(reader);
}

std::string Write(const shape& s) {
    std::ostringstream out;
    imageWriter writer(out);
    TARN_FUZZ_CHECK(s.WriteIma(writer));
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterEveryRecordKind(), true);
    (void)registered;
    fuzz::quietDialogue quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::unique_ptr<shape> sized = Read(bytes, true);
    const int sizedMessages = quiet.messages;
    TARN_FUZZ_CHECK(sizedMessages <= fuzz::kMostMessages);
    std::unique_ptr<shape> unsized = Read(bytes, false);
    TARN_FUZZ_CHECK((sized != nullptr) == (unsized != nullptr));
    TARN_FUZZ_CHECK(quiet.messages == 2 * sizedMessages);
    std::unique_ptr<shape> inMemory = ReadFromMemory(bytes);
    TARN_FUZZ_CHECK((sized != nullptr) == (inMemory != nullptr));
    TARN_FUZZ_CHECK(quiet.messages == 3 * sizedMessages);
    if (!sized) return 0;

    const std::string first = Write(*sized);
    TARN_FUZZ_CHECK(Write(*unsized) == first);
    TARN_FUZZ_CHECK(Write(*inMemory) == first);
    std::unique_ptr<shape> again = Read(first, true);
    TARN_FUZZ_CHECK(again != nullptr);
    TARN_FUZZ_CHECK(Write(*again) == first);

    std::unique_ptr<shape> copy = sized->Copy();
    TARN_FUZZ_CHECK(copy != nullptr);
    TARN_FUZZ_CHECK(Read(Write(*copy), true) != nullptr);  // parametric curves copy no body
    std::ostringstream listing;
    sized->Print(listing);
    TARN_FUZZ_CHECK(!listing.str().empty() || sized->Kind() >= 6);  // robots list nothing
    copy->MakeBody();
    return 0;
}
