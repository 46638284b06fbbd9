#include "shell/fltk/fltk_timer.h"

#include <FL/Fl.H>

#include <chrono>
#include <memory>
#include <utility>

namespace tarn {

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

fltkTimer::~fltkTimer() {
    for (auto& [id, e] : running_) {
        Fl::remove_timeout(OnTimeout, e);
        delete e;
    }
}

bool fltkTimer::Start(int id, int periodMs) {
    if (periodMs < 0) return false;
    // Starting an id that already runs replaces its entry instead of adding a second.
    Stop(id);
    auto* e = new entry{this, id, periodMs / 1000.0, {}};
    // A period of 0 is paced at 1 ms, so the pacer gets a non-zero period.
    e->pacer.Start(SteadySeconds(), periodMs > 0 ? e->period : 0.001);
    running_[id] = e;
    Fl::add_timeout(e->period, OnTimeout, e);
    return true;
}

bool fltkTimer::Stop(int id) {
    auto it = running_.find(id);
    if (it == running_.end()) return true;
    Fl::remove_timeout(OnTimeout, it->second);
    delete it->second;
    running_.erase(it);
    return true;
}

// The next timeout is set before the tick, so a tick that stops its own timer removes it.
void fltkTimer::OnTimeout(void* data) {
    auto* e = static_cast<entry*>(data);
    Fl::repeat_timeout(e->period, OnTimeout, e);
    const int due = e->pacer.Due(SteadySeconds());
    // The tick may stop this timer and delete e, so e must not be used after this call.
    if (due > 0) e->owner->tick_(e->id, due);
}

// --- the window's walks ---

walkRunner fltkWalkRunner::Runner() {
    return [this](std::unique_ptr<walkStepper> walk) {
        driver_.Start(std::move(walk));
        if (!Fl::has_idle(OnTurn, this)) Fl::add_idle(OnTurn, this);
    };
}

fltkWalkRunner::~fltkWalkRunner() {
    Fl::remove_idle(OnTurn, this);
    driver_.Forget();
}

// One half stride at each turn of the event loop (an idle callback runs once a turn, unlike a
// timeout of no delay, which would run again and again within the same turn): the loop draws
// where the robot now stands and hears Escape before the next.
void fltkWalkRunner::OnTurn(void* data) {
    auto* runner = static_cast<fltkWalkRunner*>(data);
    if (!runner->driver_.Run([] { return false; })) Fl::remove_idle(OnTurn, data);
}

}  // namespace tarn
