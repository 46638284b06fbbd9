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

// ticks ticks (1 when none is said): on each, every visible shape of shapes that has a motion
// takes one step of it. world::MotionTick calls it and then refreshes the views once; ticks
// that arrive there while a step is still running (a message it shows waits in a nested event
// loop that serves the timer) are dropped, so the steps never nest.
void AdvanceMotions(const std::vector<shape*>& shapes, int ticks = 1);

// The late-tick rule of a timer on a busy machine. The toolkit delivers the ticks of a
// millisecond timer late and in bursts; the pacer counts the periods that have passed since
// Start and tells each event how many ticks are due, so the ticks (and with them the moves per
// second) keep up with real time. A stall never makes shapes jump far: an event delivers at
// most kMaxTicksPerEvent ticks, and what is due beyond that is dropped.
inline constexpr int kMaxTicksPerEvent = 50;

class tickPacer {
public:
    // Starts counting at now (seconds, any steady clock) with the given period (seconds > 0).
    void Start(double now, double period);
    // The ticks due at now since the last call (0 when the event came early), at most
    // kMaxTicksPerEvent.
    int Due(double now);
    // Ticks handed out since Start.
    long long Delivered() const { return handed_; }
    // Ticks that were due but dropped, beyond kMaxTicksPerEvent after a stall.
    long long Dropped() const { return counted_ - handed_; }

private:
    double start_ = 0;
    double period_ = 0.001;
    long long counted_ = 0;  // periods accounted for: ticks handed out and ticks dropped
    long long handed_ = 0;
};

}  // namespace tarn
