#include "shapes/motion_timer.h"

#include <cmath>

#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void motionTimer::Start() {
    if (timerRunning) return;
    timerRunning = true;
    if (port_ != nullptr && !port_->Start(kMotionTimerId, kMotionTimerPeriodMs))
        Message("Error in setting motion timer!");
}

void motionTimer::Stop() {
    if (!timerRunning) return;
    timerRunning = false;
    if (port_ != nullptr && !port_->Stop(kMotionTimerId)) Message("Error in killing motion timer!");
}

// A step may move other shapes (a subtree, an affix group) but never adds or removes one, so
// the list can be walked as it is.
void AdvanceMotions(const std::vector<shape*>& shapes, int ticks) {
    for (int i = 0; i < ticks; ++i)
        for (shape* s : shapes)
            if (s->motionP && s->visible) s->motionP->Tick(*s);
}

void tickPacer::Start(double now, double period) {
    start_ = now;
    period_ = period > 0 ? period : 0.001;
    counted_ = 0;
    handed_ = 0;
}

int tickPacer::Due(double now) {
    const double elapsed = now - start_;
    const long long total = elapsed > 0 ? static_cast<long long>(std::floor(elapsed / period_)) : 0;
    long long due = total - counted_;
    if (due <= 0) return 0;
    counted_ = total;
    if (due > kMaxTicksPerEvent) due = kMaxTicksPerEvent;
    handed_ += due;
    return static_cast<int>(due);
}

}  // namespace tarn
