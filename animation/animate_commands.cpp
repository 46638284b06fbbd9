#include "animation/animate_commands.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "animation/paths.h"
#include "display/view_area.h"
#include "geometry/frame.h"
#include "shapes/curves/curve_select.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr const char* kNeedShape = "Need to select a shape first!";
constexpr const char* kNeedMotion = "Need to select a shape with a motion first!";
constexpr const char* kNeedPathMotion = "Need to select a shape with a path motion first!";
constexpr float kDegree = 0.017453f;
constexpr int kOpenSplineMaxPoints = 37;

// The mover, or null after the status text.
shape* MoverOr(animateState& state, world& w, const char* text) {
    shape* s = Mover(state, w);
    if (s == nullptr) SetStatusMessage(text);
    return s;
}

// The mover's motion, or null after kNeedMotion.
motion* MoverMotion(animateState& state, world& w) {
    shape* s = Mover(state, w);
    if (s == nullptr || !s->motionP) {
        SetStatusMessage(kNeedMotion);
        return nullptr;
    }
    return s->motionP.get();
}

// The mover's path, or null after its status text.
pathObject* MoverPath(animateState& state, world& w) {
    motion* m = MoverMotion(state, w);
    if (m == nullptr) return nullptr;
    pathObject* p = GetPath(m);
    if (p == nullptr) SetStatusMessage(kNeedPathMotion);
    return p;
}

// True when the mover has no motion, or the user agrees to lose it.
bool MayReplaceMotion(const shape& mover, const char* question) {
    // With no motion to lose the test ends before Confirm, so the user is not asked.
    return !mover.motionP || Confirm(question);
}

// A new path motion on path replaces the motion of the mover, if it is still in the world.
void GiveMoverPath(animateState& state, world& w, std::unique_ptr<pathObject> path) {
    shape* s = Mover(state, w);
    if (s == nullptr) {
        SetStatusMessage(kNeedShape);
        return;
    }
    // The mover goes to the path's start at once: a path that starts out of range is that
    // first move, not made.
    if (!PathInRange(*path)) {
        SetStatusMessage(kMotionOutOfRange);
        return;
    }
    s->SetMotion(std::make_unique<pathMotion>(std::move(path)));
}

// Either case of S means smooth; every other answer, P included, means piecewise linear.
bool ChoseSmooth(const std::string& question) {
    const char c = AskChoice(question, 'S', 'P');
    return std::toupper(static_cast<unsigned char>(c)) == 'S';
}

// The points picked for a path; fewer than least after text (or the "none" text) is empty.
std::vector<point3> PathPoints(const interaction& modes, world& w, int least, const char* none,
                               const char* tooFew) {
    int count = 0;
    const std::vector<point3>& points = PickedPoints(modes, count);
    if (PointsCancelled(modes) || count == 0) {
        SetStatusMessage(none);
        w.Views().Refresh();
        return {};
    }
    if (count < least) {
        SetStatusMessage(tooFew);
        w.Views().Refresh();
        return {};
    }
    return std::vector<point3>(points.begin(), points.begin() + count);
}

void EnterPwlPath(interaction& modes, world& w, const pathReceiver& receive) {
    const bool closed = Confirm("Closed Path? ");
    PickPoints(modes, kDefaultMaxPoints, closed, -1, [&modes, &w, receive] {
        std::vector<point3> points = PathPoints(modes, w, 2, "No points were selected!",
                                                "A path must have at least 2 points!");
        if (points.empty()) return;
        receive(std::make_unique<pwlPath>(std::make_unique<pwlCurve>(std::move(points))));
    });
}

void EnterSmoothPath(interaction& modes, world& w, const pathReceiver& receive) {
    PickPoints(modes, kOpenSplineMaxPoints, false, -1, [&modes, &w, receive] {
        std::vector<point3> points = PathPoints(modes, w, 4, "No spline was defined!",
                                                "A spline must have at least 4 points!");
        if (points.empty()) return;
        std::unique_ptr<rbspline> spline = ClampedBsplineP(std::move(points), kRbsplineRes);
        if (!spline) {
            w.Views().Refresh();
            return;
        }
        receive(std::make_unique<smoothPath>(std::move(spline)));
    });
}

void DoSelectPwlCurve(world& w, const char* name, const pathReceiver& receive) {
    if (name == nullptr) {
        SetStatusMessage("No curve was selected!");
        return;
    }
    shape* chosen = w.FindChoice(name);
    if (chosen == nullptr) {
        SetStatusMessage("Impossible case #1 in DoSelectPwlCurve!");
        return;
    }
    // The path gets a copy of the chosen curve, so the curve in the world keeps its own owner and
    // is not changed by what is done to the path.
    std::unique_ptr<shape> copy = chosen->Copy();
    pwlCurve* curve = copy->AsPwlCurve();
    if (curve == nullptr) {
        SetStatusMessage("Impossible case #2 in DoSelectPwlCurve!");
        return;
    }
    // curve and copy point to the same object. Ownership is let go after the null test, so a
    // failed conversion still frees the copy, and before the new unique_ptr takes it, so it has
    // one owner.
    copy.release();
    receive(std::make_unique<pwlPath>(std::unique_ptr<pwlCurve>(curve)));
}

}  // namespace

// The mover is still the shape chosen while a shape at its address is in the world under the
// name it was chosen by; a shape made later at the same address under another name is not
// taken for it.
shape* Mover(animateState& state, world& w) {
    if (state.mover == nullptr) return nullptr;
    const bool inWorld =
        std::find(w.worldShapes.begin(), w.worldShapes.end(), state.mover) != w.worldShapes.end();
    if (!inWorld || state.mover->nodeP == nullptr || state.mover->nodeP->name != state.moverName)
        state.mover = nullptr;
    return state.mover;
}

void SetMover(animateState& state, shape* s) {
    state.mover = s;
    state.moverName = s != nullptr && s->nodeP != nullptr ? s->nodeP->name : "";
}

// --- choosing the mover ---

void SelectShapeToMove(animateState& state, world& w) {
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&state, &w](const char* name) {
        if (name == nullptr) {
            SetStatusMessage("No new object was selected!");
            return;
        }
        shape* s = w.FindChoice(name);
        if (s == nullptr) {
            SetStatusMessage("Impossible case in UseShapeForMotion!");
            return;
        }
        SetMover(state, s);
    });
}

void SelectMovingShape(animateState& state, world& w) {
    w.FillChoicesMatching([](const shape& s) { return s.motionP != nullptr; });
    w.ChooseFromList("MOVERS", [&state, &w](const char* name) {
        if (name == nullptr) {
            SetStatusMessage("No shape with motion was selected!");
            return;
        }
        shape* s = w.FindChoice(name);
        if (s == nullptr) {
            SetStatusMessage("Impossible case in DoSelectMotionShape!");
            return;
        }
        SetMover(state, s);
    });
}

// --- making motions ---

void CreateFrameMotion(animateState& state, world& w) {
    shape* mover = MoverOr(state, w, kNeedShape);
    if (mover == nullptr || !MayReplaceMotion(*mover, "Sure you want to delete the old motion! "))
        return;
    frame increment;
    if (!EnterRpyFrame("New r-p-y frame (angles in degrees): ", increment)) return;
    mover->SetMotion(std::make_unique<frameMotion>(increment));
}

void CreatePathMotion(animateState& state, world& w) {
    shape* mover = MoverOr(state, w, kNeedShape);
    if (mover == nullptr || !MayReplaceMotion(*mover, "Sure you want to delete the old motion! "))
        return;
    CreatePathFor(state.modes, w, [&state, &w](std::unique_ptr<pathObject> p) {
        GiveMoverPath(state, w, std::move(p));
    });
}

void CreatePathFor(interaction& modes, world& w, pathReceiver receive) {
    if (ChoseSmooth("Create (S)mooth or (P)iecewise linear curve? (S/P) "))
        EnterSmoothPath(modes, w, receive);
    else
        EnterPwlPath(modes, w, receive);
}

void SelectPathMotion(animateState& state, world& w) {
    shape* mover = MoverOr(state, w, kNeedShape);
    if (mover == nullptr || !MayReplaceMotion(*mover, "Sure you want to delete the old motion? "))
        return;
    SelectPathFor(
        w, [&state, &w](std::unique_ptr<pathObject> p) { GiveMoverPath(state, w, std::move(p)); });
}

void SelectPathFor(world& w, pathReceiver receive) {
    if (ChoseSmooth("Select (S)mooth or (P)iecewise linear curve? (S/P) ")) {
        SelectPcCurve(w, [receive](std::unique_ptr<pcurve> curve) {
            receive(std::make_unique<smoothPath>(std::move(curve)));
        });
        return;
    }
    const shapePredicate isPath = [](const shape& s) { return s.IsPathCurve(); };
    // With no path curve in the world the command ends here and opens no list.
    if (!w.AnyMatching(isPath)) return;
    w.FillChoicesMatching(isPath);
    w.ChooseFromList("PCURVES",
                     [&w, receive](const char* name) { DoSelectPwlCurve(w, name, receive); });
}

// --- starting and stopping ---

void StartMotion(animateState& state, world& w) {
    shape* mover = MoverOr(state, w, kNeedMotion);
    if (mover == nullptr) return;
    mover->StartMoving();
    if (mover->motionP && !state.animationMode)
        Message("Motion will only start if animation mode turned on!");
}

void StopMotion(animateState& state, world& w) {
    shape* mover = MoverOr(state, w, kNeedMotion);
    if (mover != nullptr) mover->StopMoving();
}

void StartAllMotions(animateState& state, world& w) {
    w.StartTimer();
    state.animationMode = true;
}

void StopAllMotions(animateState& state, world& w) {
    w.StopTimer();
    state.animationMode = false;
}

// --- speed and path ---

void SetMotionSpeed(animateState& state, world& w) {
    motion* m = MoverMotion(state, w);
    if (m == nullptr) return;
    int speed = m->maxDelay > 0 ? 1000 / m->maxDelay : 1000;
    do {
        if (!AskWholeNumber("Enter shape speed in moves per second (0-1000): ", speed)) return;
    } while (speed < 0 || speed > 1000);
    if (speed == 0)
        m->active = false;
    else
        m->maxDelay = 1000 / speed;
}

void SetPathResolution(animateState& state, world& w) {
    pathObject* p = MoverPath(state, w);
    if (p == nullptr) return;
    int res = p->GetRes();
    do {
        if (!AskWholeNumber("Enter new curve resolution: ", res)) return;
    } while (res < 1);
    p->SetRes(res);
    w.Views().Refresh();
}

void ToggleShowPath(animateState& state, world& w) {
    pathObject* p = MoverPath(state, w);
    if (p == nullptr) return;
    p->Curve().SetVisible(!p->Curve().visible);
    w.Views().Refresh();
}

// --- the example movers ---

void MakeFrameMover(world& w) {
    std::unique_ptr<shape> box = std::make_unique<block>(1, 1, 1);
    box->Translate({7, -7, 0});
    frame turn;
    // The increment turns by one degree, with the other five values zero, so about 360 moves make
    // a full turn.
    FrameFromRpy(0, 0, kDegree, 0, 0, 0, turn);
    auto m = std::make_unique<frameMotion>(turn);
    m->maxDelay = 5;
    m->delay = 5;
    // The motion is attached before AddToWorld, because a shape that enters the world with a
    // motion starts the timer.
    box->SetMotion(std::move(m));
    w.AddToWorld(box, "movFrBox");
}

void MakePathMover(world& w) {
    std::unique_ptr<shape> box = std::make_unique<block>(1, 1, 1);
    box->Translate({5, -5, 0});
    // The square begins at the point where the box was placed, so the first move does not make it
    // jump, and it repeats that point at the end to close itself.
    auto square = std::make_unique<pwlCurve>(
        std::vector<point3>{{5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}});
    // The resolution is set while square still owns the curve; the next line moves it into the
    // path and leaves square null.
    square->SetPathRes(128);
    auto m = std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(square)));
    m->maxDelay = 10;
    m->delay = 10;
    box->SetMotion(std::move(m));
    w.AddToWorld(box, "movPBox");
}

void BindAnimateCommands(commandTree& tree, viewArea& area, animateState& state) {
    world& w = area.world;
    using id = commandId;
    const struct {
        commandId command;
        void (*run)(animateState&, world&);
    } bindings[] = {
        {id::selectShape, SelectShapeToMove}, {id::selectMoving, SelectMovingShape},
        {id::motionFrame, CreateFrameMotion}, {id::pathCreate, CreatePathMotion},
        {id::pathSelect, SelectPathMotion},   {id::motionStart, StartMotion},
        {id::motionStop, StopMotion},         {id::motionStartAll, StartAllMotions},
        {id::motionStopAll, StopAllMotions},  {id::motionSpeed, SetMotionSpeed},
        {id::motionRes, SetPathResolution},   {id::motionHideShowPath, ToggleShowPath},
    };
    for (const auto& b : bindings)
        tree.BindCommand(b.command, [&state, &w, run = b.run] { run(state, w); });
    tree.BindCommand(id::frameMotionTest, [&w] { MakeFrameMover(w); });
    tree.BindCommand(id::pathMotionTest, [&w] { MakePathMover(w); });
}

}  // namespace tarn
