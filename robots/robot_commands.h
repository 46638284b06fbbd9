// The ROBOTS panel's commands and its PATH panel: creating robots, choosing the one the
// commands act on, walking it, its speed, its path and its reset.
//
// The selected robot is one for each session (robotState); it stays selected until it leaves
// the world. "Walk" hands its half strides to the session's walk runner (walk_stepper.h): at
// once without one, the views refreshed after each increment; the window takes them from its
// event loop, and Escape stops the walk between two of them.
#pragma once

#include <string>

#include "robots/walk_stepper.h"

namespace tarn {

class commandTree;
class interaction;
class robot;
class viewArea;
class world;

// What the ROBOTS commands of one session keep: the selected robot and the name it was chosen
// by (an address alone could, after an undo, be a new shape's), the runner of its walks, and
// the mouse modes its paths are entered on.
struct robotState {
    // modes must outlive the record.
    explicit robotState(interaction& m) : modes(m) {}
    robotState(const robotState&) = delete;
    robotState& operator=(const robotState&) = delete;

    interaction& modes;
    robot* chosen = nullptr;
    std::string name;
    // Unset: a walk runs to its end at once.
    walkRunner runner;
};

// The selected robot of state while it is in w; null (and forgotten) once it has left.
robot* SelectedRobot(robotState& state, world& w);

// Binds every command of ROBOTS and its PATH panel; they act on area's world and on state,
// which must outlive the tree's use of them.
void BindRobotCommands(commandTree& tree, viewArea& area, robotState& state);

// --- the commands ---
// "Create": a name, a size (6.0 offered), then the new robot joins the world, selected.
void CreateRobot(robotState& state, world& w);
// "Walk": a number of half strides (2 offered), from 0 to kMaxWalkSteps.
void WalkRobot(robotState& state, world& w);
// "Speed": 1 to 30, the robot's increments per half stride being 33 - speed.
void SetRobotSpeed(robotState& state, world& w);
// "H/Sh Path": hides or shows the robot's path.
void ToggleRobotPath(robotState& state, world& w);
// "Reset": joints back to their start, the robot back to its path's start or the origin.
void ResetSelectedRobot(robotState& state, world& w);
// "Select": the "ROBOTS" list of the robots of the world.
void SelectRobot(robotState& state, world& w);
// PATH "Create" and "Select": a path entered with the mouse, or a copy of a curve of the
// world, becomes the robot's path; the robot goes to its start.
void CreateRobotPath(robotState& state, world& w);
void SelectRobotPath(robotState& state, world& w);

}  // namespace tarn
