// The world's motion timer on FLTK timeouts: while timer id runs, tick(id, n) is called about
// every period with the n ticks that are due. A timeout that comes late (the event loop was busy
// drawing) carries the ticks missed since the last one, at most kMaxTicksPerEvent (tickPacer),
// so the ticks per second keep up with real time and each event needs one redraw only.
// Several ids may run at once.
#pragma once

#include <functional>
#include <map>

#include "robots/walk_stepper.h"
#include "shapes/motion_timer.h"

namespace tarn {

class fltkTimer final : public timerPort {
public:
    explicit fltkTimer(std::function<void(int id, int ticks)> tick) : tick_(std::move(tick)) {}
    ~fltkTimer() override;
    fltkTimer(const fltkTimer&) = delete;
    fltkTimer& operator=(const fltkTimer&) = delete;

    bool Start(int id, int periodMs) override;
    bool Stop(int id) override;
    bool Running(int id) const { return running_.count(id) != 0; }

private:
    struct entry {
        fltkTimer* owner;
        int id;
        double period;
        tickPacer pacer;
    };
    static void OnTimeout(void* data);

    std::function<void(int id, int ticks)> tick_;
    std::map<int, entry*> running_;
};

// The window's walk runner: a robot's "Walk" runs from the event loop, one half stride at each
// turn, so that the window draws every half stride and answers between them; Escape stops it
// (Driver().Stop()). The session takes Runner() as its walk runner; it must not outlive this.

class fltkWalkRunner {
public:
    fltkWalkRunner() = default;
    ~fltkWalkRunner();
    fltkWalkRunner(const fltkWalkRunner&) = delete;
    fltkWalkRunner& operator=(const fltkWalkRunner&) = delete;

    // Hands a walk to the driver and runs it from the event loop.
    walkRunner Runner();
    // The walk being taken, which the window's keys reach.
    walkDriver& Driver() { return driver_; }

private:
    static void OnTurn(void* data);

    walkDriver driver_;
};

}  // namespace tarn
