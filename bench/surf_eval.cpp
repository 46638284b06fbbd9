// The grid body of a parametric surface as drawing uses it: points, vertex normals and cell
// normals of a 200 x 200 grid (resolution 199 x 199) refilled by EvalGeom, for a bicubic
// B-spline surface of 20 x 20 control points (polynomial, and rational with weights from 0.5
// to 2) and a bicubic spline surface of 4 x 4 Bezier patches, against a loop that only stores
// nine floats per grid point (point, vertex normal, cell normal) into the same body. Each runs
// five times; after the run a table gives the nanoseconds per grid point and the ratio to the
// store loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

constexpr int kRes = 199;
constexpr int kGridPoints = (kRes + 1) * (kRes + 1);

// Nothing is reported on a valid surface; should anything be, it goes nowhere.
class quietPort : public dialoguePort {
public:
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
    bool CanAnswer() const override { return false; }
};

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

// The console report, plus the nanoseconds per grid point of every benchmark for the closing
// table: the best of its repetitions, the figure least disturbed by other work on the machine.
class pointReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) {
                continue;
            }
            const double ns =
                run.real_accumulated_time / double(run.iterations) * 1e9 / kGridPoints;
            const auto [it, added] = nsPerPoint.emplace(run.benchmark_name(), ns);
            if (!added && ns < it->second) it->second = ns;
        }
    }
    std::map<std::string, double> nsPerPoint;
};

void PrintTable(const std::map<std::string, double>& ns) {
    double store = 0;
    for (const auto& [name, value] : ns) {
        if (name.find("store") != std::string::npos) store = value;
    }
    std::printf("\n%-34s %12s %14s\n", "benchmark", "ns/point", "x store loop");
    for (const auto& [name, value] : ns) {
        std::printf("%-34s %12.3f %14.2f\n", name.c_str(), value, store > 0 ? value / store : 0.0);
    }
}

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    tarn::quietPort quiet;
    tarn::SetDialoguePort(&quiet);
    tarn::pointReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    tarn::PrintTable(reporter.nsPerPoint);
    tarn::SetDialoguePort(nullptr);
    benchmark::Shutdown();
    return 0;
}
