// Display evaluation of one million points on the curves a modelling session shows most, through
// the curves' display bodies (MakeBody, then EvalGeom) as the program evaluates them: a clamped
// cubic from ClampedBsplineP (general B-spline path), a uniform cubic from UniformBsplineP (form
// 6 fast path) and a rational quadratic full circle, against a loop that only stores three
// floats per point into a body of the same size. Each runs five times; after the run a table gives
// the nanoseconds per point and the ratio to the store loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "shapes/curves/rbspline.h"

namespace tarn {
namespace {

// A million float steps drift past the end of the domain (the walk then clamps and reports once
// per walk); the report is not what is measured, so RunPerPoint sends it nowhere.
constexpr int kPoints = 1000000;
constexpr int kIntervals = kPoints - 1;

// 37 control points on a wavy space curve.
std::vector<point3> ControlPoints() {
    std::vector<point3> pts(37);
    for (int i = 0; i < 37; ++i) {
        pts[i] = {float(i), std::sin(0.7f * float(i)), 0.25f * std::cos(1.3f * float(i))};
    }
    return pts;
}

// The rational quadratic full circle of radius 1 on 9 control points.
std::unique_ptr<rbspline> Circle() {
    const float h = std::sqrt(0.5f);
    rbsFlags f;
    f.planar = 1;
    f.polynomial = 0;
    auto c = RbsplineP(f, 8, 2, {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1},
                       {1, h, 1, h, 1, h, 1, h, 1},
                       {{1, 0, 0},
                        {1, 1, 0},
                        {0, 1, 0},
                        {-1, 1, 0},
                        {-1, 0, 0},
                        {-1, -1, 0},
                        {0, -1, 0},
                        {1, -1, 0},
                        {1, 0, 0}},
                       {0, 0, 1});
    if (c) c->SetCurveRes(kIntervals);
    return c;
}

// The curve with its display body of a million points made (MakeBody, which evaluates it once);
// each iteration then refills the body through EvalGeom, as a change of the curve's domain or
// parameters does.
void Walk(benchmark::State& state, std::unique_ptr<pcurve> c) {
    if (!c) {
        state.SkipWithError("refused");
        return;
    }
    c->MakeBody();
    point3* pts = c->bodyP->points.data();
    for (auto _ : state) {
        c->EvalGeom();
        benchmark::DoNotOptimize(pts);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_clamped_cubic(benchmark::State& state) {
    Walk(state, ClampedBsplineP(ControlPoints(), kIntervals));
}

void BM_uniform_cubic(benchmark::State& state) {
    Walk(state, UniformBsplineP(ControlPoints(), kIntervals));
}

void BM_circle_rational_quadratic(benchmark::State& state) { Walk(state, Circle()); }

// The yardstick: three floats per point into a curve's display body of the same size.
void BM_store_three_floats(benchmark::State& state) {
    std::unique_ptr<rbspline> c = Circle();
    c->MakeBody();
    point3* pts = c->bodyP->points.data();
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            const float v = float(i);
            pts[i] = {v, v, v};
        }
        benchmark::DoNotOptimize(pts);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BM_clamped_cubic)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_uniform_cubic)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_circle_rational_quadratic)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_store_three_floats)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) { return tarn::bench::RunPerPoint(argc, argv, tarn::kPoints); }
