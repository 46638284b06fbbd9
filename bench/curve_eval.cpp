// Display evaluation of one million points on the curves a modelling session shows most, through
// the curves' display bodies (MakeBody, then EvalGeom) as the program evaluates them: a clamped
// cubic from ClampedBsplineP (general B-spline path), a uniform cubic from UniformBsplineP (form
// 6 fast path) and a rational quadratic full circle, against a loop that only stores three
// floats per point into a body of the same size. Each runs five times; after the run a table gives
// the nanoseconds per point and the ratio to the store loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shapes/curves/rbspline.h"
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
