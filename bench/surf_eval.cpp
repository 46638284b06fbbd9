// The grid body of a parametric surface as drawing uses it: points, vertex normals and cell
// normals of a 200 x 200 grid (resolution 199 x 199) refilled by EvalGeom, for a bicubic
// B-spline surface of 20 x 20 control points (polynomial, and rational with weights from 0.5
// to 2) and a bicubic spline surface of 4 x 4 Bezier patches, against a loop that only stores
// nine floats per grid point (point, vertex normal, cell normal) into the same body. Each runs
// five times; after the run a table gives the nanoseconds per grid point and the ratio to the
// store loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"

namespace tarn {
namespace {

constexpr int kRes = 199;
constexpr int kGridPoints = (kRes + 1) * (kRes + 1);

float Height(float i, float j) { return 0.2f * std::sin(0.5f * i) * std::cos(0.4f * j); }

// 20 x 20 control points over the unit square, bicubic both ways on clamped uniform knots.
std::unique_ptr<rbsurf> BsplineSurface(bool rational) {
    constexpr int K = 19, M = 3;
    std::vector<float> knots;
    for (int k = 0; k <= M; ++k) knots.push_back(0);
    for (int k = 1; k <= K - M; ++k) knots.push_back(float(k) / float(K - M + 1));
    for (int k = 0; k <= M; ++k) knots.push_back(1);
    std::vector<point3> points;
    std::vector<float> weights;
    for (int j = 0; j <= K; ++j) {
        for (int i = 0; i <= K; ++i) {
            points.push_back({float(i) / K, float(j) / K, Height(float(i), float(j))});
            weights.push_back(rational ? 1.25f + 0.75f * std::sin(float(i + 2 * j)) : 1.0f);
        }
    }
    rbsurfFlags f;
    f.polynomial = rational ? 0 : 1;
    auto s = RbsurfP(f, K, K, M, M, knots, knots, weights, points);
    if (s) s->SetRes2d(kRes, kRes);
    return s;
}

// 4 x 4 bicubic Bezier patches from a 13 x 13 net over the unit square.
std::unique_ptr<pmsurf> SplineSurface() {
    std::vector<point3> net;
    for (int r = 0; r <= 12; ++r)
        for (int c = 0; c <= 12; ++c)
            net.push_back({float(c) / 12, float(r) / 12, Height(1.5f * float(c), 1.5f * float(r))});
    return BezierPatchesP(4, 4, std::move(net), kRes, kRes);
}

// The surface with its body made (MakeBody, which evaluates it once); each iteration then
// refills the body through EvalGeom, as a change of the domain does.
void Grid(benchmark::State& state, std::unique_ptr<psurface> s) {
    if (!s) {
        state.SkipWithError("refused");
        return;
    }
    s->MakeBody();
    point3* pts = s->bodyP->points.data();
    for (auto _ : state) {
        s->EvalGeom();
        benchmark::DoNotOptimize(pts);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGridPoints);
}

void BM_rbsurf_grid(benchmark::State& state) { Grid(state, BsplineSurface(false)); }
void BM_rbsurf_rational(benchmark::State& state) { Grid(state, BsplineSurface(true)); }
void BM_pmsurf_grid(benchmark::State& state) { Grid(state, SplineSurface()); }

// The yardstick: nine floats per grid point into the same body (a cell normal per cell).
void BM_store_nine_floats(benchmark::State& state) {
    std::unique_ptr<rbsurf> s = BsplineSurface(false);
    s->MakeBody();
    psfBody& b = *s->bodyP;
    for (auto _ : state) {
        for (int k = 0; k < kGridPoints; ++k) {
            const float v = float(k);
            b.points[k] = {v, v, v};
            b.vertexNormals[k] = {v, v, v};
        }
        const int cells = b.NumCells();
        for (int k = 0; k < cells; ++k) {
            const float v = float(k);
            b.facetNormals[k] = {v, v, v};
        }
        benchmark::DoNotOptimize(b.points.data());
        benchmark::DoNotOptimize(b.facetNormals.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGridPoints);
}

BENCHMARK(BM_rbsurf_grid)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_rbsurf_rational)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_pmsurf_grid)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_store_nine_floats)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) { return tarn::bench::RunPerPoint(argc, argv, tarn::kGridPoints); }
