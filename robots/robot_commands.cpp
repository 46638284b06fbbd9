#include "robots/robot_commands.h"

#include <algorithm>
#include <memory>
#include <string>

#include "animation/animate_commands.h"
#include "display/view_area.h"
#include "robots/robot.h"
#include "robots/walk_stepper.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/command_ids.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr const char* kNeedRobot = "Need to select a robot first!";

void Select(robotState& state, robot* r) {
    state.chosen = r;
    state.name = r != nullptr && r->nodeP != nullptr ? r->nodeP->name : "";
}

// The selected robot, or null after kNeedRobot.
robot* RobotOr(robotState& state, world& w) {
    robot* r = SelectedRobot(state, w);
    if (r == nullptr) SetStatusMessage(kNeedRobot);
    return r;
}

// Asks with ask until it gives an answer that valid accepts. These questions cannot be
// refused: a cancel or an empty answer asks again. Only when nobody is left to answer (a
// script that has run out) does the command give up, with false.
template <class AskOnce, class Valid>
bool Insist(AskOnce ask, Valid valid) {
    for (;;) {
        if (ask()) {
            if (valid()) return true;
        } else if (!DialoguePort().CanAnswer()) {
            return false;
        }
    }
}

// The robot takes the path and goes to its start.
void GiveRobotPath(robotState& state, world& w, std::unique_ptr<pathObject> path) {
    robot* r = RobotOr(state, w);
    if (r == nullptr) return;
    r->SetPath(std::move(path));
    r->ResetRobot();
}

}  // namespace

robot* SelectedRobot(robotState& selected, world& w) {
    if (selected.chosen == nullptr) return nullptr;
    const auto& shapes = w.worldShapes;
    const auto found =
        std::find(shapes.begin(), shapes.end(), static_cast<shape*>(selected.chosen));
    if (found == shapes.end() || (*found)->nodeP == nullptr ||
        (*found)->nodeP->name != selected.name || (*found)->Kind() != 7)
        selected.chosen = nullptr;
    return selected.chosen;
}

void CreateRobot(robotState& state, world& w) {
    std::string name;
    if (!Insist([&] { return Ask("Enter robot name: ", name); }, [&] { return !name.empty(); }))
        return;
    // A robot larger than this could walk out of the float range within the steps a walk takes.
    constexpr float kMaxRobotSize = 1e6f;
    float size = 6.0f;
    const auto sized = [&] {
        if (size > 0 && size <= kMaxRobotSize) return true;
        if (size > kMaxRobotSize) SetStatusMessage("The robot's size must be at most 1000000!");
        return false;
    };
    if (!Insist([&] { return AskFloat("Enter robot size: ", size); }, sized)) return;
    auto made = std::make_unique<robot>(size);
    robot* r = made.get();
    std::unique_ptr<shape> s = std::move(made);
    if (w.AddToWorld(s, name) != kAdded) {
        Select(state, nullptr);
        SetStatusMessage("Error adding robot!");
        return;
    }
    Select(state, r);
}

void WalkRobot(robotState& state, world& w) {
    robot* r = RobotOr(state, w);
    if (r == nullptr) return;
    int steps = 2;
    const auto inBounds = [&] {
        if (steps >= 0 && steps <= kMaxWalkSteps) return true;
        Message("The number of steps must be from 0 to " + std::to_string(kMaxWalkSteps) + "!");
        return false;
    };
    if (!Insist([&] { return AskWholeNumber("Enter number of steps: ", steps); }, inBounds)) return;
    RunWalk(state.runner, std::make_unique<walkStepper>(*r, steps));
}

void SetRobotSpeed(robotState& state, world& w) {
    robot* r = RobotOr(state, w);
    if (r == nullptr) return;
    int speed = 33 - r->nSteps;
    if (!Insist([&] { return AskWholeNumber("Enter robot speed (1-30): ", speed); },
                [&] { return speed >= 1 && speed <= 30; }))
        return;
    r->nSteps = 33 - speed;
}

void ToggleRobotPath(robotState& state, world& w) {
    robot* r = RobotOr(state, w);
    if (r == nullptr) return;
    if (r->path) r->path->Curve().SetVisible(!r->path->Curve().visible);
    w.Views().Refresh();
}

void ResetSelectedRobot(robotState& state, world& w) {
    if (robot* r = RobotOr(state, w)) r->ResetRobot();
}

void SelectRobot(robotState& state, world& w) {
    w.FillChoicesMatching([](const shape& s) { return s.Kind() == 7; });
    w.ChooseFromList("ROBOTS", [&state, &w](const char* name) {
        if (name == nullptr) {
            SetStatusMessage("No robot was selected!");
            return;
        }
        shape* s = w.FindChoice(name);
        robot* r = s != nullptr ? s->AsRobot() : nullptr;
        if (r == nullptr) {
            SetStatusMessage("Impossible case in DoSelectRobot!");
            return;
        }
        Select(state, r);
    });
}

void CreateRobotPath(robotState& state, world& w) {
    if (RobotOr(state, w) == nullptr) return;
    CreatePathFor(state.modes, w, [&state, &w](std::unique_ptr<pathObject> path) {
        GiveRobotPath(state, w, std::move(path));
    });
}

void SelectRobotPath(robotState& state, world& w) {
    if (RobotOr(state, w) == nullptr) return;
    SelectPathFor(w, [&state, &w](std::unique_ptr<pathObject> path) {
        GiveRobotPath(state, w, std::move(path));
    });
}

void BindRobotCommands(commandTree& tree, viewArea& area, robotState& state) {
    world& w = area.world;
    using id = commandId;
    const struct {
        commandId command;
        void (*run)(robotState&, world&);
    } bindings[] = {
        {id::robotCreate, CreateRobot},         {id::robotWalk, WalkRobot},
        {id::robotSpeed, SetRobotSpeed},        {id::robotHideShowPath, ToggleRobotPath},
        {id::robotReset, ResetSelectedRobot},   {id::robotSelect, SelectRobot},
        {id::robotPathCreate, CreateRobotPath}, {id::robotPathSelect, SelectRobotPath},
    };
    for (const auto& b : bindings)
        tree.BindCommand(b.command, [&state, &w, run = b.run] { run(state, w); });
}

}  // namespace tarn
