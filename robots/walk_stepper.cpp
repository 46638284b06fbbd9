#include "robots/walk_stepper.h"

#include <cmath>
#include <optional>
#include <utility>

#include "robots/robot.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// A robot whose frame lies beyond this (or is not finite) takes no further half stride: the
// next could carry it out of the float range, and a world holding it could not be saved.
constexpr float kFarthestWalk = 1e30f;

bool WithinWalkingRange(const frame& f) {
    for (float v : f.m)
        if (!std::isfinite(v) || std::fabs(v) > kFarthestWalk) return false;
    return true;
}

}  // namespace

void walkStepper::Step() {
    if (Done()) return;
    if (!WithinWalkingRange(robot_.frameOf) || !WithinWalkingRange(robot_.bodyFrame)) {
        taken_ = steps_;
        SetStatusMessage("Walk stopped: the robot is out of range!");
        return;
    }
    robot_.HalfStep(taken_ % 2 == 0 ? 1 : -1);
    ++taken_;
}

void RunWalk(const walkRunner& runner, std::unique_ptr<walkStepper> walk) {
    if (runner) {
        runner(std::move(walk));
        return;
    }
    // Nobody sees the views between the half strides of a walk run at once: they are drawn
    // once, at its end, instead of at every increment.
    std::optional<refreshBatch> once;
    if (world* home = walk->Walker().homeP) once.emplace(home->Views());
    while (!walk->Done()) walk->Step();
}

void walkDriver::Start(std::unique_ptr<walkStepper> walk) {
    if (walk_) Run([] { return true; });
    walk_ = std::move(walk);
}

// A half stride that shows a message waits in a nested event loop, which turns again: the
// walk does not step from inside its own step, and a Stop asked for there (Escape on the
// message) takes effect once that step is over.
bool walkDriver::Run(const std::function<bool()>& more) {
    if (stepping_) return walk_ != nullptr;
    stepping_ = true;
    while (walk_ && !walk_->Done() && !stopAfterStep_) {
        walk_->Step();
        if (!more()) break;
    }
    stepping_ = false;
    if (stopAfterStep_) {
        stopAfterStep_ = false;
        Stop();
    } else if (walk_ && walk_->Done()) {
        walk_.reset();
    }
    return walk_ != nullptr;
}

bool walkDriver::Stop() {
    if (!walk_) return false;
    if (stepping_) {
        stopAfterStep_ = true;
        return true;
    }
    walk_.reset();
    SetStatusMessage("Walk stopped!");
    return true;
}

}  // namespace tarn
