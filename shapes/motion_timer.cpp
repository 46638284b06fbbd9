#include "shapes/motion_timer.h"

#include "shapes/shape.h"
#include "shapes/view_hooks.h"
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
void AdvanceMotions(const std::vector<shape*>& shapes) {
    for (shape* s : shapes)
        if (s->motionP && s->visible) s->motionP->Tick(*s);
    RefreshViews();
}

}  // namespace tarn
