// What the benchmarks share: a dialogue port that takes every message and answers nothing, and
// the main of the benchmarks timed per point.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "shell/dialogue/dialogue.h"

namespace tarn::bench {

// Messages and status texts go nowhere; a question is answered No or cancelled.
class quietPort : public dialoguePort {
public:
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
    bool CanAnswer() const override { return false; }
};

// The console report, plus the nanoseconds per point of every benchmark for the closing table:
// the best of its repetitions, the figure least disturbed by other work on the machine.
class pointReporter : public benchmark::ConsoleReporter {
public:
    explicit pointReporter(double points) : points_(points) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration) {
                continue;
            }
            const double ns = run.real_accumulated_time / double(run.iterations) * 1e9 / points_;
            const auto [it, added] = nsPerPoint.emplace(run.benchmark_name(), ns);
            if (!added && ns < it->second) it->second = ns;
        }
    }
    std::map<std::string, double> nsPerPoint;

private:
    double points_;
};

// Runs the benchmarks registered, with the messages going nowhere, then prints each one's
// nanoseconds per point and its ratio to the benchmark whose name holds "store".
inline int RunPerPoint(int argc, char** argv, double points) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    quietPort quiet;
    SetDialoguePort(&quiet);
    pointReporter reporter(points);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double store = 0;
    for (const auto& [name, value] : reporter.nsPerPoint) {
        if (name.find("store") != std::string::npos) store = value;
    }
    std::printf("\n%-34s %12s %14s\n", "benchmark", "ns/point", "x store loop");
    for (const auto& [name, value] : reporter.nsPerPoint) {
        std::printf("%-34s %12.3f %14.2f\n", name.c_str(), value, store > 0 ? value / store : 0.0);
    }
    SetDialoguePort(nullptr);
    benchmark::Shutdown();
    return 0;
}

}  // namespace tarn::bench
