// The motion timer: while it runs, every tick advances the moving shapes of the world.
//
// The ticks come from the window system through a `timerPort` (the window layer implements it
// with a toolkit timeout and calls world::MotionTick on each one; tests drive a manual clock).
// Without a port the timer still keeps its running state, and no tick ever comes.
#pragma once

#include <vector>

namespace tarn {

class shape;

inline constexpr int kMotionTimerId = 100;
inline constexpr int kMotionTimerPeriodMs = 1;

class timerPort {
public:
    virtual ~timerPort() = default;
    // Asks for ticks of timer id every periodMs milliseconds; false when refused.
    virtual bool Start(int id, int periodMs) = 0;
    // Ends the ticks of timer id; false when the timer could not be killed.
    virtual bool Stop(int id) = 0;
};

class motionTimer {
public:
    // The port must outlive the timer, or be replaced first (null: no port).
    void SetPort(timerPort* port) { port_ = port; }

    // When not running: runs, and asks the port for timer 100 every millisecond;
    // "Error in setting motion timer!" when the port refuses.
    void Start();
    // When running: stops, and kills timer 100; "Error in killing motion timer!" when the port
    // fails.
    void Stop();

    bool timerRunning = false;

private:
    timerPort* port_ = nullptr;
};

// One tick: every visible shape of shapes that has a motion takes one step of it, then the
// views are refreshed once.
void AdvanceMotions(const std::vector<shape*>& shapes);

}  // namespace tarn
