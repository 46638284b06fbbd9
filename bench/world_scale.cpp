// Costs of large worlds, for N = 1 000, 10 000, 100 000 and 300 000 blocks with distinct names,
// every thirtieth starting a chain three deep and a tenth of them in affix groups of two:
// - reading a generated shape file of N blocks into an empty world;
// - adding N blocks one by one with AddToWorld; FindInWorld and SiblingNamed of every name;
// - saving the world image and restoring it;
// - one smooth-shaded frame of the whole world in the 640 x 480 offscreen view, against a bare
//   loop in the same context drawing the same triangles with one vertex array call per block,
//   in world coordinates and (BareFrameUnderFrames) under each block's frame;
// - what the undo history adds to a command that changes nothing;
// - one colour pick, and ClearWorld.
// Every operation should grow at most linearly: at most 12 times the time from 10 000 to
// 100 000 blocks. A world of 10 000 blocks (some 17 MB) still fits in the last-level cache of
// a desktop processor and one of 100 000 does not, so the step from 100 000 to 300 000 shows
// the growth of two worlds that both live in main memory. AddShapes also reports the bytes
// each block takes beyond its body arrays.
//
// The world is the headless host's, so each change refreshes its views as in the program; the
// status texts and messages go to a silent dialogue port.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "files/shape_file.h"
#include "files/world_image.h"
#include "render/colour_pick.h"
#include "render/gl_render_context.h"
#include "render/triangle_batches.h"
#include "render/view_drawing.h"
#include "shapes/discrete/block.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/headless/headless_host.h"
#include "shell/session_script.h"

namespace {

struct scaleHost {
    scaleHost() {
        ready = host.Start(why);
        if (ready) tarn::SetDialoguePort(&port);
    }
    // Fits the views to the world and shades smoothly.
    bool FitSmooth() {
        std::istringstream script("press VwAll\npress S\nanswer Smooth\n");
        tarn::SetDialoguePort(nullptr);
        const bool ok = runner.RunScript(script) == 0;
        tarn::SetDialoguePort(&port);
        return ok;
    }
    tarn::world& World() { return host.Area().world; }

    tarn::headlessHost host;
    tarn::sessionRunner runner{host};
    tarn::bench::quietPort port;
    bool ready = false;
    std::string why;
};

scaleHost& Host() {
    static scaleHost scene;
    return scene;
}

std::string Name(int i) { return "b" + std::to_string(i); }

// Blocks of 0.6 on a square grid of unit spacing in the z = 0 plane.
tarn::vector3 Place(int i, int n) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    return {static_cast<float>(i % side), static_cast<float>(i / side), 0.0f};
}

const std::string& ShapeFileText(int n) {
    static std::map<int, std::string> texts;
    std::string& text = texts[n];
    if (!text.empty()) return text;
    std::ostringstream out;
    for (int i = 0; i < n; ++i) {
        const tarn::vector3 p = Place(i, n);
        out << "BLOCK\n"
            << Name(i) << "\n200 120 60\n1 0 0 " << p.x << " 0 1 0 " << p.y
            << " 0 0 1 0\n0.6 0.6 0.6\n";
    }
    text = out.str();
    return text;
}

std::size_t AllocatedBytes() { return mallinfo2().uordblks; }

std::size_t BodyArrayBytes(const tarn::dsfBody& b) {
    return b.vertices.capacity() * sizeof(b.vertices[0]) +
           b.findices.capacity() * sizeof(b.findices[0]) +
           b.facets.capacity() * sizeof(b.facets[0]) +
           b.vindices.capacity() * sizeof(b.vindices[0]) + b.edges.capacity() * sizeof(b.edges[0]) +
           b.points.capacity() * sizeof(b.points[0]) + b.normals.capacity() * sizeof(b.normals[0]);
}

// Adds n blocks one by one through AddToWorld: every thirtieth begins a chain of three, each
// below the one before; the fifth and sixth of every twenty are affixed together. The views
// are redrawn once at the end, as after a file read.
void AddBlocks(tarn::world& w, std::vector<std::unique_ptr<tarn::shape>>& blocks) {
    const tarn::refreshBatch oneRefresh(w.Views());
    const int n = static_cast<int>(blocks.size());
    for (int i = 0; i < n; ++i) {
        tarn::shape* s = blocks[i].get();
        const int inChain = i % 30;
        if (inChain == 1 || inChain == 2) w.SetCurrent(w.FindInWorld(Name(i - 1)));
        w.AddToWorld(blocks[i], Name(i));
        if (inChain == 1 || inChain == 2) w.SetCurrent(&w.Root());
        if (i % 20 == 6) w.AffixTo(*w.FindInWorld(Name(i - 1)), *s);
    }
}

std::vector<std::unique_ptr<tarn::shape>> MakeBlocks(int n) {
    std::vector<std::unique_ptr<tarn::shape>> blocks;
    blocks.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        blocks.push_back(std::make_unique<tarn::block>(0.6f, 0.6f, 0.6f));
        blocks.back()->Translate(Place(i, n));
    }
    return blocks;
}

// The world of n blocks, unless it is already built.
bool BuildWorld(scaleHost& h, int n) {
    static int built = -1;
    if (built == n && h.World().CountShapes() == n) return true;
    h.World().ClearWorld();
    std::vector<std::unique_ptr<tarn::shape>> blocks = MakeBlocks(n);
    AddBlocks(h.World(), blocks);
    built = n;
    return h.World().CountShapes() == n && h.FitSmooth();
}

#define NEED_HOST(state, h)                   \
    scaleHost& h = Host();                    \
    if (!h.ready) {                           \
        (state).SkipWithError(h.why.c_str()); \
        return;                               \
    }

void ReadFile(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    const std::string& text = ShapeFileText(n);
    for (auto _ : state) {
        state.PauseTiming();
        h.World().ClearWorld();
        std::istringstream in(text);
        state.ResumeTiming();
        tarn::ReadShapeStream(in, "scale.dat", h.World());
    }
    if (h.World().CountShapes() != n) state.SkipWithError("not every block was read");
    h.World().ClearWorld();
}

void AddShapes(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    double perBlock = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h.World().ClearWorld();
        const std::size_t before = AllocatedBytes();
        std::vector<std::unique_ptr<tarn::shape>> blocks = MakeBlocks(n);
        state.ResumeTiming();
        AddBlocks(h.World(), blocks);
        state.PauseTiming();
        std::size_t bodies = 0;
        for (tarn::shape* s : h.World().worldShapes)
            bodies += BodyArrayBytes(*static_cast<tarn::block*>(s)->bodyP);
        const std::size_t vectorBytes = blocks.capacity() * sizeof(blocks[0]);
        perBlock = (static_cast<double>(AllocatedBytes() - before) -
                    static_cast<double>(bodies + vectorBytes)) /
                   n;
        state.ResumeTiming();
    }
    if (h.World().CountShapes() != n) state.SkipWithError("not every block was added");
    state.counters["bytesPerBlock"] = perBlock;
    h.World().ClearWorld();
}

// Outside the timing: writes a buffer twice the size of a large last-level cache, so that the
// next operation finds none of the world in the caches, as after the program has drawn its
// views or read a file. Without it a world of 10 000 blocks is timed from the caches and one
// of 100 000 from main memory.
void EvictCaches(benchmark::State& state) {
    static std::vector<char> buffer(64u << 20);
    state.PauseTiming();
    for (std::size_t i = 0; i < buffer.size(); i += 64)
        buffer[i] = static_cast<char>(buffer[i] + 1);
    state.ResumeTiming();
}

void LookUpNames(benchmark::State& state, bool cold) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    std::vector<std::string> names;
    std::vector<tarn::shapeNode*> firsts;
    for (tarn::shape* s : h.World().worldShapes) {
        names.push_back(s->nodeP->name);
        firsts.push_back(s->nodeP->parent->firstChild);
    }
    int found = 0;
    for (auto _ : state) {
        if (cold) EvictCaches(state);
        found = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            found += h.World().FindInWorld(names[i]) != nullptr;
            found += h.World().SiblingNamed(firsts[i], names[i]) != nullptr;
        }
    }
    if (found != 2 * n) state.SkipWithError("a name was not found");
}

void SaveImage(benchmark::State& state, bool cold) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (cold) EvictCaches(state);
        const std::optional<std::string> image = tarn::SaveWorldToBuffer(h.World());
        bytes = image ? image->size() : 0;
    }
    if (bytes == 0) state.SkipWithError("the image was not saved");
    state.counters["imageBytes"] = static_cast<double>(bytes);
}

void RestoreImage(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    const std::optional<std::string> image = tarn::SaveWorldToBuffer(h.World());
    if (!image) return state.SkipWithError("the image was not saved");
    bool restored = true;
    for (auto _ : state) {
        state.PauseTiming();
        h.World().ClearWorld();
        state.ResumeTiming();
        restored = tarn::RestoreWorldFromBuffer(h.World(), *image) && restored;
    }
    if (!restored || h.World().CountShapes() != n ||
        h.World().affixGroups.size() != static_cast<std::size_t>(n / 20))
        state.SkipWithError("the world was not restored");
}

// What the undo history adds to a command that leaves the world as it was: settling the
// command before (an image of the world, compared with the one taken before it) and taking the
// world before this one.
void UndoPerCommand(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    tarn::undoHistory& history = *h.host.History();
    history.BeforeCommand("VwAll");
    const std::size_t steps = history.UndoSteps();
    for (auto _ : state) history.BeforeCommand("VwAll");
    if (history.UndoSteps() != steps) state.SkipWithError("an unchanged world became a step");
}

void ProgramFrame(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    for (auto _ : state) {
        h.host.Area().Refresh();
        tarn::FinishDrawing();
    }
}

// The program's scene pass, the first block's colour, then every block's twelve triangles with
// one glDrawElements each: in world coordinates (placed once, before the loop), or in the
// block's own coordinates under its frame loaded as the model-view matrix, as the program
// draws each shape.
void BareLoop(benchmark::State& state, bool underFrames) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    static constexpr std::uint32_t kQuads[6][4] = {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5},
                                                   {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    std::vector<std::vector<tarn::point3>> points;
    std::vector<std::vector<tarn::vector3>> normals;
    std::vector<tarn::triangleBatch> batches;
    for (tarn::shape* s : h.World().worldShapes) {
        const tarn::dsfBody& b = *static_cast<tarn::block*>(s)->bodyP;
        std::vector<tarn::point3>& p = points.emplace_back();
        std::vector<tarn::vector3>& v = normals.emplace_back();
        for (int f = 0; f < 6; ++f)
            for (int k = 0; k < 4; ++k) {
                const tarn::point3& corner = b.points[kQuads[f][k]];
                p.push_back(underFrames ? corner : tarn::ApplyToPoint(s->frameOf, corner));
                const tarn::vector3& normal = b.normals[f];
                v.push_back(underFrames ? normal : tarn::ApplyToVector(s->frameOf, normal));
            }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        tarn::triangleBatch batch{points[i].data(), normals[i].data(), {}};
        for (std::uint32_t f = 0; f < 6; ++f) {
            const std::uint32_t a = 4 * f;
            batch.triangles.insert(batch.triangles.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
        }
        if (underFrames) batch.modelView = h.World().worldShapes[i]->frameOf.m;
        batches.push_back(std::move(batch));
    }
    tarn::tarnVuport& view = h.host.Area().ActiveView();
    view.Window().MakeCurrent();
    const tarn::shape& first = *h.World().worldShapes.front();
    for (auto _ : state) {
        tarn::BeginScenePass(view.Display(), view.depthBuffer != 0);
        tarn::glRenderContext context(view.Display());
        context.SetColourSource(first.hue, *first.GetMaterial());
        tarn::DrawTriangleBatches(batches);
        tarn::FinishDrawing();
    }
}

void BareFrame(benchmark::State& state) { BareLoop(state, false); }
void BareFrameUnderFrames(benchmark::State& state) { BareLoop(state, true); }

void ColourPick(benchmark::State& state) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    if (!BuildWorld(h, n)) return state.SkipWithError("the world was not built");
    tarn::tarnVuport& view = h.host.Area().ActiveView();
    tarn::display& d = view.Display();
    bool hit = false;
    for (auto _ : state) {
        view.Window().MakeCurrent();
        hit = tarn::PickShape(d, h.World(), d.width / 2, d.height / 2) != nullptr;
    }
    state.counters["hit"] = hit;
}

void ClearAll(benchmark::State& state, bool cold) {
    NEED_HOST(state, h);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = BuildWorld(h, n);
        state.ResumeTiming();
        if (cold) EvictCaches(state);
        h.World().ClearWorld();
        if (!built) state.SkipWithError("the world was not built");
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(300000);
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(ReadFile)->Apply(Sizes);
BENCHMARK(AddShapes)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUpNames, warm, false)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUpNames, cold, true)->Apply(Sizes);
BENCHMARK_CAPTURE(SaveImage, warm, false)->Apply(Sizes);
BENCHMARK_CAPTURE(SaveImage, cold, true)->Apply(Sizes);
BENCHMARK(RestoreImage)->Apply(Sizes);
BENCHMARK(UndoPerCommand)->Apply(Sizes);
BENCHMARK(ProgramFrame)->Apply(Sizes);
BENCHMARK(BareFrame)->Apply(Sizes);
BENCHMARK(BareFrameUnderFrames)->Apply(Sizes);
BENCHMARK(ColourPick)->Apply(Sizes);
BENCHMARK_CAPTURE(ClearAll, warm, false)->Apply(Sizes);
BENCHMARK_CAPTURE(ClearAll, cold, true)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
