// Display evaluation of one million points on the curves a modelling session shows most: a
// clamped cubic (general B-spline path), a uniform cubic (form 6 fast path) and a rational
// quadratic full circle, against a loop that only stores three floats per point into the same
// buffer. Each runs five times; after the run a table gives the nanoseconds per point and the
// ratio to the store loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "shapes/curves/rbs_builders.h"
#include "shapes/curves/rbs_eval.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

constexpr int kPoints = 1000000;

// A million float steps drift past the end of the domain (the walk then clamps and reports once
// per walk); the report is not what is measured, so it goes nowhere.
class quietPort : public dialoguePort {
public:
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
    bool CanAnswer() const override { return false; }
};
constexpr int kIntervals = kPoints - 1;

std::vector<point3>& Buffer() {
    static std::vector<point3> buffer(kPoints);
    return buffer;
}

// 37 control points on a wavy space curve.
std::vector<point3> ControlPoints() {
    std::vector<point3> pts(37);
    for (int i = 0; i < 37; ++i) {
        pts[i] = {float(i), std::sin(0.7f * float(i)), 0.25f * std::cos(1.3f * float(i))};
    }
    return pts;
}

struct curve {
    bsplineSetup setup;
    std::vector<point3> cpts;
    rbsData data;
};

curve Spline(bool uniform) {
    curve c;
    c.cpts = ControlPoints();
    const int n = int(c.cpts.size());
    if (!(uniform ? UniformBsplineSetup(n, c.setup) : ClampedBsplineSetup(n, c.setup))) {
        std::abort();
    }
    const bsplineSetup& s = c.setup;
    c.data = {s.formNo,         s.K,          s.M, s.planar, s.closed, s.polynomial, s.knots.data(),
              s.weights.data(), c.cpts.data()};
    return c;
}

void Walk(benchmark::State& state, const rbsData& data, float lb, float ub) {
    point3* pts = Buffer().data();
    for (auto _ : state) {
        if (!RbsPts(data, lb, ub, kIntervals, OwnPoints(pts))) state.SkipWithError("refused");
        benchmark::DoNotOptimize(pts);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_clamped_cubic(benchmark::State& state) {
    const curve c = Spline(false);
    Walk(state, c.data, c.setup.lb, c.setup.ub);
}

void BM_uniform_cubic(benchmark::State& state) {
    const curve c = Spline(true);
    Walk(state, c.data, c.setup.lb, c.setup.ub);
}

void BM_circle_rational_quadratic(benchmark::State& state) {
    const float h = std::sqrt(0.5f);
    const float knots[12] = {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1};
    const float weights[9] = {1, h, 1, h, 1, h, 1, h, 1};
    const point3 cpts[9] = {{1, 0, 0},   {1, 1, 0},  {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0},
                            {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}};
    const rbsData data{0, 8, 2, 1, 1, 0, knots, weights, cpts};
    Walk(state, data, 0, 1);
}

void BM_store_three_floats(benchmark::State& state) {
    point3* pts = Buffer().data();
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

// The console report, plus the nanoseconds per point of every benchmark for the closing table:
// the best of its repetitions, the figure least disturbed by other work on the machine.
class pointReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) {
                continue;
            }
            const double ns = run.real_accumulated_time / double(run.iterations) * 1e9 / kPoints;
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
