// A world image read into the program without a display and then used as a session uses it:
// its motions ticked, its robots walked, its views drawn, every shape listed, one command made,
// undone and redone, and the world saved. Whatever the program then writes it must read back,
// and save again to the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "files/undo_history.h"
#include "files/world_image.h"
#include "fuzz/fuzz_support.h"
#include "robots/robot.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/headless/headless_host.h"

namespace {

// One program for every input: starting OpenGL for each would cost more than the input.
tarn::headlessHost* Program() {
    static tarn::headlessHost* program = [] {
        // Mesa's software rasteriser draws on the calling thread only.
        setenv("LP_NUM_THREADS", "0", 0);
        auto* host = new tarn::headlessHost(320, 240);
        std::string why;
        if (host->Start(why)) return host;
        delete host;
        return static_cast<tarn::headlessHost*>(nullptr);
    }();
    return program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarn;
    headlessHost* program = Program();
    if (program == nullptr) return 0;
    fuzz::quietDialogue quiet;
    world& w = program->Area().world;
    w.StopTimer();
    w.ClearWorld();
    program->History()->Clear();
    if (!RestoreWorldFromBuffer(w, std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;

    w.StartTimer();
    program->Tick(300);
    for (shape* s : w.worldShapes)
        if (robot* r = s->AsRobot()) r->Walk(2);
    (void)program->Picture();
    std::ostringstream listing;
    for (shape* s : w.worldShapes) s->Print(listing);

    quiet.Queue("1 2 3");
    quiet.Queue("fuzz_block");
    TARN_FUZZ_CHECK(program->Press("MAIN/Create/Block"));
    if (w.FindInWorld("fuzz_block") != nullptr) {
        TARN_FUZZ_CHECK(program->History()->Undo() && w.FindInWorld("fuzz_block") == nullptr);
        TARN_FUZZ_CHECK(program->History()->Redo() && w.FindInWorld("fuzz_block") != nullptr);
    }
    TARN_FUZZ_CHECK(quiet.messages <= fuzz::kMostMessages);

    // No motion or walk leaves a frame that is not finite.
    for (const shape* s : w.worldShapes)
        for (float v : s->frameOf.m) TARN_FUZZ_CHECK(std::isfinite(v));
    // A world the writers refuse (after their alerts) is not written; one they write reads.
    const std::optional<std::string> saved = SaveWorldToBuffer(w);
    if (!saved) return 0;
    TARN_FUZZ_CHECK(RestoreWorldFromBuffer(w, *saved));
    const std::optional<std::string> again = SaveWorldToBuffer(w);
    TARN_FUZZ_CHECK(again.has_value() && *again == *saved);
    return 0;
}
