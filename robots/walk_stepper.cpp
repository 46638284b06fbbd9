#include "robots/walk_stepper.h"

#include <utility>

#include "robots/robot.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

walkRunner& InstalledRunner() {
    static walkRunner runner;
    return runner;
}

}  // namespace

void walkStepper::Step() {
    if (Done()) return;
    robot_.HalfStep(taken_ % 2 == 0 ? 1 : -1);
    ++taken_;
}

void SetWalkRunner(walkRunner runner) { InstalledRunner() = std::move(runner); }

void RunWalk(std::unique_ptr<walkStepper> walk) {
    if (InstalledRunner()) {
        InstalledRunner()(std::move(walk));
        return;
    }
    while (!walk->Done()) walk->Step();
}

void walkDriver::Start(std::unique_ptr<walkStepper> walk) {
    if (walk_) Run([] { return true; });
    walk_ = std::move(walk);
}

bool walkDriver::Run(const std::function<bool()>& more) {
    while (walk_ && !walk_->Done()) {
        walk_->Step();
        if (!more()) break;
    }
    if (walk_ && walk_->Done()) walk_.reset();
    return walk_ != nullptr;
}

bool walkDriver::Stop() {
    if (!walk_) return false;
    walk_.reset();
    SetStatusMessage("Walk stopped!");
    return true;
}

walkDriver& WindowWalks() {
    static walkDriver driver;
    return driver;
}

}  // namespace tarn
