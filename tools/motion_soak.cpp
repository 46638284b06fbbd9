// motion_soak [SECONDS]: a long run of the two example movers in an offscreen view, paced as the
// window paces them, reporting memory and speed. Not part of the tests; run it from a Release
// build:
//
//   ./build-rel/tools/motion_soak        (ten minutes)
//   ./build-rel/tools/motion_soak 30     (half a minute)
//
// The loop stands in for the window's event loop: it waits a millisecond (the timer's period),
// asks the tick pacer how many ticks are due, advances the world by them and redraws the view
// once, exactly as the window's timer event does. It reports the resident memory after the
// first frame and at the end, the ticks and moves per second achieved against those the tick
// rule gives (1000 ticks a second; a motion moves on one tick out of maxDelay + 1), how many
// ticks the pacer dropped after stalls, and how far the moving boxes' frames have drifted from
// orthonormal.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "animation/animate_commands.h"
#include "geometry/frame.h"
#include "shapes/motion_timer.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/headless/headless_host.h"

namespace {

using namespace tarn;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Resident memory in kilobytes.
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The largest |a.b| over pairs of axes and ||a| - 1| over axes of the shape's frame.
double FrameDrift(const shape& s) {
    const vector3 axes[3] = {XAxis(s.frameOf), YAxis(s.frameOf), ZAxis(s.frameOf)};
    double worst = 0;
    for (int i = 0; i < 3; ++i) {
        worst = std::max(worst, std::fabs(double(Length(axes[i])) - 1));
        for (int j = i + 1; j < 3; ++j)
            worst = std::max(worst, std::fabs(double(Dot(axes[i], axes[j]))));
    }
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: motion_soak [SECONDS]\n");
        return 2;
    }
    setenv("LP_NUM_THREADS", "0", 0);
    headlessHost host;
    std::string why;
    if (!host.Start(why)) {
        std::fprintf(stderr, "motion_soak: no OpenGL (%s)\n", why.c_str());
        return 1;
    }
    world& w = host.Area().world;
    MakeFrameMover(w);
    MakePathMover(w);
    shape* turning = w.FindInWorld("movFrBox");
    shape* riding = w.FindInWorld("movPBox");
    if (!turning || !riding || !w.TimerRunning()) {
        std::fprintf(stderr, "motion_soak: the movers were not made\n");
        return 1;
    }
    host.Area().Refresh();
    const long startKb = ResidentKb();
    long peakKb = startKb;

    tickPacer pacer;
    const double start = Now();
    pacer.Start(start, kMotionTimerPeriodMs / 1000.0);
    long long events = 0, redraws = 0, maxBurst = 0;
    double now = start, nextSample = start + 10;
    while ((now = Now()) - start < seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kMotionTimerPeriodMs));
        ++events;
        const int due = pacer.Due(Now());
        if (due == 0) continue;
        maxBurst = std::max<long long>(maxBurst, due);
        w.MotionTick(due);
        ++redraws;
        if (now >= nextSample) {
            peakKb = std::max(peakKb, ResidentKb());
            nextSample += 10;
        }
    }
    const double elapsed = Now() - start;
    const long endKb = ResidentKb();
    peakKb = std::max(peakKb, endKb);

    const long long ticks = pacer.Delivered();
    const long long periods = static_cast<long long>(elapsed * 1000.0 / kMotionTimerPeriodMs);
    std::printf("motion_soak: %.1f s with movFrBox and movPBox in a %dx%d offscreen view\n",
                elapsed, headlessHost::kAreaWidth, headlessHost::kAreaHeight);
    std::printf("  resident memory: %ld kB after the first frame, %ld kB at the end, %ld kB peak\n",
                startKb, endKb, peakKb);
    std::printf("  timer events %lld, redraws %lld (%.1f a second), at most %lld ticks an event\n",
                events, redraws, redraws / elapsed, maxBurst);
    std::printf(
        "  ticks: %lld delivered in %lld periods of the timer (%.2f %%), %lld dropped after"
        " stalls\n",
        ticks, periods, 100.0 * double(ticks) / double(periods), pacer.Dropped());
    for (shape* s : {turning, riding}) {
        const motion& m = *s->motionP;
        const double asked = 1000.0 / (m.maxDelay + 1);
        const double achieved = double(m.moves) / elapsed;
        std::printf("  %s: %llu moves, %.2f a second asked %.2f (%+.2f %%), frame drift %.2e\n",
                    s->nodeP->name.c_str(), static_cast<unsigned long long>(m.moves), achieved,
                    asked, 100.0 * (achieved - asked) / asked, FrameDrift(*s));
    }
    return 0;
}
