// The ANIMATE panel's commands, its motion CREATE and PATH panels, and the two example movers of
// the TESTS panel.
//
// The commands act on one shape, the mover, chosen with "Sel Shape" or "SelMoving"; it stays
// chosen between commands until it leaves the world. The animation mode ("Start All" turns it
// on, "Stop  All" off) only decides whether "Start" warns; the motion timer runs whenever it was
// started, by "Start All" or by a shape with a motion entering the world.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tarn {

class commandTree;
class interaction;
class pathObject;
class shape;
class viewArea;
class world;

// What the ANIMATE commands of one session keep between runs, and the mouse modes their paths
// are entered on.
struct animateState {
    // modes must outlive the record.
    explicit animateState(interaction& m) : modes(m) {}
    animateState(const animateState&) = delete;
    animateState& operator=(const animateState&) = delete;

    interaction& modes;
    shape* mover = nullptr;  // check with Mover before use: it may have left the world
    std::string moverName;   // its name when it was chosen
    bool animationMode = false;
};

// The mover of state while it is in w; null (and forgotten) once it has left.
shape* Mover(animateState& state, world& w);
// Chooses the mover (null: none).
void SetMover(animateState& state, shape* s);

// Binds every command of ANIMATE, its CREATE and PATH panels and the movers of TESTS; the
// commands act on area's world and on state, which must outlive the tree's use of them.
void BindAnimateCommands(commandTree& tree, viewArea& area, animateState& state);

// --- the commands ---
// "Sel Shape": the "OBJECTS" list of every shape; the chosen one becomes the mover.
void SelectShapeToMove(animateState& state, world& w);
// "SelMoving": the "MOVERS" list of the shapes that have a motion.
void SelectMovingShape(animateState& state, world& w);
// "Frame": a frame motion from a roll-pitch-yaw frame typed in degrees.
void CreateFrameMotion(animateState& state, world& w);
// PATH "Create": a path motion on a curve entered with the mouse, smooth or piecewise linear.
void CreatePathMotion(animateState& state, world& w);
// PATH "Select": a path motion on a copy of a curve of the world.
void SelectPathMotion(animateState& state, world& w);
// What those two ask, for any taker of the new path (a robot's PATH panel): "Create (S)mooth or
// (P)iecewise linear curve? (S/P) " and the points, or "Select (S)mooth or (P)iecewise linear
// curve? (S/P) " and the list of curves; receive gets the path unless the entry was given up.
// The points are picked on modes; the views of w are redrawn when the entry is given up.
using pathReceiver = std::function<void(std::unique_ptr<pathObject>)>;
void CreatePathFor(interaction& modes, world& w, pathReceiver receive);
void SelectPathFor(world& w, pathReceiver receive);
void StartMotion(animateState& state, world& w);
void StopMotion(animateState& state, world& w);
void StartAllMotions(animateState& state, world& w);
void StopAllMotions(animateState& state, world& w);
// "Speed": moves per second, 0 to 1000.
void SetMotionSpeed(animateState& state, world& w);
// "Res": the resolution of the mover's path.
void SetPathResolution(animateState& state, world& w);
// "H/Sh Path": hides or shows the mover's path.
void ToggleShowPath(animateState& state, world& w);
// "FrMotion" and "PMotion": the example movers "movFrBox" and "movPBox".
void MakeFrameMover(world& w);
void MakePathMover(world& w);

}  // namespace tarn
