#include "animation/motion_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "animation/motions.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/record_kinds.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// One more motion read inside the motion being read from in: each level is a path's curve
// carrying a motion of its own.
struct nesting {
    explicit nesting(imageReader& in) : depth(in.NestedMotions()) { ++depth; }
    ~nesting() { --depth; }
    int& depth;
    nesting(const nesting&) = delete;
    nesting& operator=(const nesting&) = delete;
};

bool DelayInBounds(std::int32_t ticks) { return ticks >= 0 && ticks <= kMaxStoredDelay; }

// The counters every motion record starts with, after its code byte.
bool ReadCounters(imageReader& in, motion& m) {
    bool active = false;
    std::int32_t maxDelay = 0, delay = 0;
    in.Skip(4);
    in.Bool(active);
    in.Skip(3);
    in.I32(maxDelay);
    if (!in.I32(delay) || !DelayInBounds(maxDelay) || !DelayInBounds(delay)) return false;
    m.active = active;
    m.maxDelay = maxDelay;
    m.delay = delay;
    return true;
}

std::unique_ptr<motion> ReadFrameMotion(imageReader& in) {
    auto m = std::make_unique<frameMotion>(frame{});
    frame increment;
    if (!ReadCounters(in, *m) || !in.Floats(16, increment.m) ||
        !std::all_of(std::begin(increment.m), std::end(increment.m),
                     [](float v) { return std::isfinite(v); })) {
        SetStatusMessage("Error restoring frame motion!");
        return nullptr;
    }
    m->incFrame = increment;
    return m;
}

std::unique_ptr<motion> ReadPathMotion(imageReader& in) {
    // The counters are read into a stand-in: the motion is made once its path is there.
    frameMotion counters{frame{}};
    bool pathSet = false;
    if (!ReadCounters(in, counters) || !in.Link(pathSet)) {
        SetStatusMessage("Error restoring path motion!");
        return nullptr;
    }
    std::unique_ptr<pathObject> p = ReadPathRecord(in);
    if (!p) {
        SetStatusMessage("Error restoring body of path motion!");
        return nullptr;
    }
    auto m = std::make_unique<pathMotion>(std::move(p));
    m->active = counters.active;
    m->maxDelay = counters.maxDelay;
    m->delay = counters.delay;
    return m;
}

// The raw part of a path record after its code byte.
struct pathRaw {
    float curT = 0;
    point3 curPt{0, 0, 0};
    matrix3 curRm;
};

bool ReadPathRaw(imageReader& in, pathRaw& raw) {
    float v[4];
    in.Skip(4);
    in.Floats(4, v);
    in.Floats(9, raw.curRm.m);
    if (!in.Skip(4)) return false;
    raw.curT = v[0];
    raw.curPt = {v[1], v[2], v[3]};
    for (float x : v)
        if (!std::isfinite(x)) return false;
    for (float x : raw.curRm.m)
        if (!std::isfinite(x)) return false;
    return true;
}

// The parameter must lie in the curve's domain: evaluating outside would report a range error
// on every tick. A path only ever stops at or wraps into its domain, so only a forged image
// holds one outside; what rounding may leave a hair beyond an end is taken to that end.
bool Place(pathObject& p, const pathRaw& raw) {
    float lb = 0, ub = 0;
    p.GetDomain(lb, ub);
    const float low = std::min(lb, ub), high = std::max(lb, ub);
    const float slack = 1e-6f * std::max({1.0f, std::fabs(low), std::fabs(high)});
    if (!(raw.curT >= low - slack && raw.curT <= high + slack)) return false;
    p.curT = std::clamp(raw.curT, low, high);
    p.curPt = raw.curPt;
    p.curRm = raw.curRm;
    return true;
}

// The curve's shape record, read with the reader of its code, must be a pwlCurve.
std::unique_ptr<pwlCurve> ReadPwlCurve(imageReader& in) {
    std::unique_ptr<shape> s = ReadCodedShapeRecord(in);
    if (!s || s->AsPwlCurve() == nullptr) return nullptr;
    return std::unique_ptr<pwlCurve>(s.release()->AsPwlCurve());
}

// ... or a parametric curve.
std::unique_ptr<pcurve> ReadPcurve(imageReader& in) {
    std::unique_ptr<shape> s = ReadCodedShapeRecord(in);
    if (!s || s->AsPcurve() == nullptr) return nullptr;
    return std::unique_ptr<pcurve>(s.release()->AsPcurve());
}

}  // namespace

void InstallMotionRecords(world& w) { w.readers.motions = ReadMotion; }

std::unique_ptr<motion> ReadMotion(int code, imageReader& in) {
    if (in.NestedMotions() >= kMaxNestedMotions) {
        SetStatusMessage("Error restoring body of path motion!");
        return nullptr;
    }
    const nesting level(in);
    switch (code) {
        case static_cast<int>(kindCode::frameMotion):
            return ReadFrameMotion(in);
        case static_cast<int>(kindCode::pathMotion):
            return ReadPathMotion(in);
        default:
            SetStatusMessage("Unknown motion code in Restore!");
            return nullptr;
    }
}

std::unique_ptr<pathObject> ReadPathRecord(imageReader& in) {
    std::uint8_t code = 0;
    if (!in.U8(code)) return nullptr;
    const bool pwl = code == static_cast<std::uint8_t>(kindCode::pwlPath);
    if (!pwl && code != static_cast<std::uint8_t>(kindCode::smoothPath)) {
        SetStatusMessage("Unknown motion code in Restore!");
        return nullptr;
    }
    pathRaw raw;
    if (!ReadPathRaw(in, raw)) {
        SetStatusMessage(pwl ? "Error restoring pwl path!" : "Error restoring smooth path!");
        return nullptr;
    }
    std::unique_ptr<pathObject> p;
    if (pwl) {
        if (auto curve = ReadPwlCurve(in))
            p = std::make_unique<pwlPath>(pwlPath::restored{}, std::move(curve));
    } else if (auto curve = ReadPcurve(in)) {
        p = std::make_unique<smoothPath>(smoothPath::restored{}, std::move(curve));
    }
    if (!p) {
        SetStatusMessage(pwl ? "Error restoring body of pwl path!"
                             : "Error restoring body of smooth path!");
        return nullptr;
    }
    if (!Place(*p, raw)) {
        SetStatusMessage(pwl ? "Error restoring pwl path!" : "Error restoring smooth path!");
        return nullptr;
    }
    return p;
}

}  // namespace tarn
