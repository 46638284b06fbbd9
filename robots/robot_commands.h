// The ROBOTS panel's commands and its PATH panel: creating robots, choosing the one the
// commands act on, walking it, its speed, its path and its reset.
//
// The selected robot is one for the whole program; it stays selected until it leaves the
// world. "Walk" hands its half strides to the walk runner (walk_stepper.h): at once without
// one, the views refreshed after each increment; the window takes them from its event loop,
// and Escape stops the walk between two of them.
#pragma once

namespace tarn {

class commandTree;
class robot;
class viewArea;
class world;

// The selected robot while it is in w; null (and forgotten) once it has left.
robot* SelectedRobot(world& w);

// Binds every command of ROBOTS and its PATH panel; they act on area's world, which must
// outlive the tree's use of them.
void BindRobotCommands(commandTree& tree, viewArea& area);

// --- the commands ---
// "Create": a name, a size (6.0 offered), then the new robot joins the world, selected.
void CreateRobot(world& w);
// "Walk": a number of half strides (2 offered), from 0 to kMaxWalkSteps.
void WalkRobot(world& w);
// "Speed": 1 to 30, the robot's increments per half stride being 33 - speed.
void SetRobotSpeed(world& w);
// "H/Sh Path": hides or shows the robot's path.
void ToggleRobotPath(world& w);
// "Reset": joints back to their start, the robot back to its path's start or the origin.
void ResetSelectedRobot(world& w);
// "Select": the "ROBOTS" list of the robots of the world.
void SelectRobot(world& w);
// PATH "Create" and "Select": a path entered with the mouse, or a copy of a curve of the
// world, becomes the robot's path; the robot goes to its start.
void CreateRobotPath(world& w);
void SelectRobotPath(world& w);

}  // namespace tarn
