// The world's motion timer on FLTK timeouts: while timer id runs, tick(id) is called every
// period. Several ids may run at once.
#pragma once

#include <functional>
#include <map>

#include "shapes/motion_timer.h"

namespace tarn {

class fltkTimer final : public timerPort {
public:
    explicit fltkTimer(std::function<void(int id)> tick) : tick_(std::move(tick)) {}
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
    };
    static void OnTimeout(void* data);

    std::function<void(int id)> tick_;
    std::map<int, entry*> running_;
};

}  // namespace tarn
