// A robot's walk as steps that a host drives.
//
// "Walk" hands its walk to the session's walk runner. Without one (the headless host, the
// tests) the walk runs to its end at once. The window gives a runner that takes a few half
// strides at a time from the event loop, so that the window draws and answers between them, and
// Escape stops the walk between two half strides (walkDriver below holds the walk for it).
#pragma once

#include <functional>
#include <memory>

namespace tarn {

class robot;

// The most half strides one "Walk" takes.
inline constexpr int kMaxWalkSteps = 10000;

// n half strides of a robot, alternating sides 1, -1, 1, ... as robot::Walk takes them.
class walkStepper {
public:
    walkStepper(robot& r, int steps) : robot_(r), steps_(steps) {}
    bool Done() const { return taken_ >= steps_; }
    // The next half stride; nothing once done.
    void Step();
    int Taken() const { return taken_; }
    robot& Walker() const { return robot_; }

private:
    robot& robot_;
    int steps_;
    int taken_ = 0;
};

// Runs a walk handed over by "Walk"; null: walks run at once.
using walkRunner = std::function<void(std::unique_ptr<walkStepper>)>;
// The walk to runner, or run to its end when runner is unset.
void RunWalk(const walkRunner& runner, std::unique_ptr<walkStepper> walk);

// The walk a window is taking (one for each window): it runs some half strides at each turn of the
// event loop until the walk is done or stopped.
class walkDriver {
public:
    // Takes the walk (a walk already running is finished first).
    void Start(std::unique_ptr<walkStepper> walk);
    bool Running() const { return walk_ != nullptr; }
    // Half strides until the walk is done or more() says to give the event loop its turn
    // (asked after each one); true while the walk goes on.
    bool Run(const std::function<bool()>& more);
    // Stops the walk between two half strides: "Walk stopped!" on the status line. False when
    // no walk runs.
    bool Stop();
    // Drops the walk without a word (the window is closing).
    void Forget() { walk_.reset(); }

private:
    std::unique_ptr<walkStepper> walk_;
    bool stepping_ = false;       // a half stride is being taken
    bool stopAfterStep_ = false;  // Stop was asked for during it
};

}  // namespace tarn
