// One frame of the teapot world, smooth-shaded into a 640 x 480 offscreen view: through the
// program's own drawing path (the view area's refresh, every shape drawing itself), and as a
// bare loop in the same context that starts the same scene pass (clear, projection, lights)
// and draws the same triangles with one vertex array call per patch. The program's frame
// should cost at most 1.2 times the bare loop's. Each reports the pixels it lit, so that the
// two can be seen to draw the same picture (the program's adds the axes).
//
// Run from anywhere: the teapot's data files are read from the source tree's data/.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "render/gl_render_context.h"
#include "render/triangle_batches.h"
#include "render/view_drawing.h"
#include "shapes/surfaces/psurface.h"
#include "shapes/world.h"
#include "shell/headless/headless_host.h"
#include "shell/session_script.h"

namespace {

// The teapot world, built once through the commands, fitted and smooth-shaded.
struct teapotScene {
    teapotScene() {
        if (!host.Start(why)) return;
        if (chdir(TARN_SOURCE_DIR) != 0) {
            why = "cannot enter the source tree";
            return;
        }
        std::istringstream script(
            "press MAIN/Examples\npress MAIN/Examples/Teapot\npress VwAll\npress S\n"
            "answer Smooth\n");
        if (runner.RunScript(script) != 0) {
            why = runner.Error();
            return;
        }
        for (tarn::shape* s : host.Area().world.worldShapes) {
            if (tarn::psurface* p = s->AsPsurface(); p && p->bodyP) surfaces.push_back(p);
        }
        ready = surfaces.size() == 32;
        if (!ready) why = "the teapot has not 32 patches";
    }

    tarn::headlessHost host;
    tarn::sessionRunner runner{host};
    std::vector<tarn::psurface*> surfaces;
    bool ready = false;
    std::string why;
};

teapotScene& Scene() {
    static teapotScene scene;
    return scene;
}

// Pixels of the active view that are not the black background.
int LitPixels(teapotScene& scene) {
    tarn::offscreenView& window = scene.host.ViewWindow(scene.host.Area().ActiveIndex());
    const tarn::rgbImage picture = window.ReadPixels();
    int lit = 0;
    for (std::size_t i = 0; i + 2 < picture.pixels.size(); i += 3)
        lit += picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2] > 0;
    return lit;
}

// The program's frame: the view area redraws the active view, every shape by its own path.
void ProgramFrame(benchmark::State& state) {
    teapotScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError(scene.why.c_str());
        return;
    }
    for (auto _ : state) {
        scene.host.Area().Refresh();
        tarn::FinishDrawing();
    }
    state.counters["lit"] = LitPixels(scene);
}
BENCHMARK(ProgramFrame)->Unit(benchmark::kMillisecond);

// The program's scene pass (clear, projection, lights), the surfaces' colour once, then the
// same triangles, each patch one glDrawElements over its grid.
void BareLoop(benchmark::State& state) {
    teapotScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError(scene.why.c_str());
        return;
    }
    std::vector<tarn::triangleBatch> patches;
    for (tarn::psurface* s : scene.surfaces) {
        const tarn::psfBody& b = *s->bodyP;
        tarn::triangleBatch p{b.points.data(), b.vertexNormals.data(), {}};
        for (int r = 0; r + 1 < b.numRows; ++r)
            for (int c = 0; c + 1 < b.numCols; ++c) {
                const auto a = std::uint32_t(b.Point(r, c)), d = std::uint32_t(b.Point(r + 1, c));
                p.triangles.insert(p.triangles.end(), {d, a, d + 1, d + 1, a, a + 1});
            }
        patches.push_back(std::move(p));
    }
    tarn::tarnVuport& view = scene.host.Area().ActiveView();
    view.Window().MakeCurrent();
    const tarn::psurface& first = *scene.surfaces.front();
    for (auto _ : state) {
        tarn::BeginScenePass(view.Display(), view.depthBuffer != 0);
        tarn::glRenderContext context(view.Display());
        context.SetColourSource(first.hue, first.mat);
        tarn::DrawTriangleBatches(patches);
        tarn::FinishDrawing();
    }
    state.counters["lit"] = LitPixels(scene);
}
BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
