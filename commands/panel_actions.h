// What the menu panels do when they open and when they are left.
//
// EDIT, SAVE and ANIMATE open only on a world holding shapes; POLYGON, PWLCURVE, SPLINES and
// both PATH panels switch to the x-y view alone and give the views back when left (by a header
// button or by going back). (MOVE's actions come with its commands: BindMoveCommands.) The motion
// CREATE panel and the robots' PATH panel open only with a selected shape or robot: the animation
// and robot commands answer that through the selection checks.
//
// Both hosts (the window program and the headless one) install the same actions. Each panel's
// pair is a method here, so the commands that come with a panel add what they need to keep
// (the object moved, the spline's colour) at the one place.
#pragma once

#include <functional>
#include <utility>

namespace tarn {

class commandTree;
struct editState;
class viewArea;

class panelActions {
public:
    // Installs the actions on tree's panels; they act on area and the editing state edit. All
    // must outlive this object, which puts the default callbacks back when it goes.
    panelActions(commandTree& tree, viewArea& area, editState& edit);
    ~panelActions();
    panelActions(const panelActions&) = delete;
    panelActions& operator=(const panelActions&) = delete;

    // Whether a shape to animate, and a robot, are selected. Unset: nothing is.
    void SetMoverSelected(std::function<bool()> check) { moverSelected_ = std::move(check); }
    void SetRobotSelected(std::function<bool()> check) { robotSelected_ = std::move(check); }
    // What the spline commands keep while SPLINES is open: entered runs as the panel opens,
    // before the switch to the x-y view (remember the current object and the view's colour,
    // clear the current spline); left runs as it is left, before the views come back (give the
    // current spline its colour back). Unset, they are the editing state's (edit_state.h).
    void SetSplinesHooks(std::function<void()> entered, std::function<void()> left) {
        splinesEntered_ = std::move(entered);
        splinesLeft_ = std::move(left);
    }

    // --- the actions ---
    // A panel of shapes: refused with text on the status line when the world is empty.
    bool EnterWithShapes(const char* text) const;
    // The panels taking points in the plane: the x-y view alone, then the views as they were.
    bool EnterXYView();
    void LeaveXYView();
    // POLYGON: no current polygon (edit_state.h), then the x-y view.
    bool EnterPolygon();
    bool EnterMotionCreate() const;
    bool EnterRobotPath();

private:
    commandTree& tree_;
    viewArea& area_;
    editState& edit_;
    std::function<bool()> moverSelected_;
    std::function<bool()> robotSelected_;
    std::function<void()> splinesEntered_;
    std::function<void()> splinesLeft_;
    // The x-y view was taken on entry (the views could change then), so leaving gives the
    // views back. No panel taking points lies below another one.
    bool xyViewTaken_ = false;
};

}  // namespace tarn
