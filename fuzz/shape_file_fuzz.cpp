// The shape-file reader on any bytes, into a world of its own: it must end without a fault and
// with a few alerts at most, and every shape it added must be a whole record's shape in the
// world (a record needs at least five lines: keyword, name, colour, frame, data).
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "files/shape_file.h"
#include "fuzz/fuzz_support.h"
#include "shapes/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    fuzz::quietDialogue quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    world w;
    std::istringstream in(text);
    ReadShapeStream(in, "fuzz.dat", w);
    TARN_FUZZ_CHECK(quiet.messages <= fuzz::kMostMessages);
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    TARN_FUZZ_CHECK(w.CountShapes() <= lines / 5);
    for (const shape* s : w.worldShapes) TARN_FUZZ_CHECK(s->InWorld() && s->nodeP);
    return 0;
}
