#include "commands/panel_actions.h"

#include <functional>

#include "commands/edit_state.h"
#include "display/view_area.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"

namespace tarn {

namespace {

// The panels with actions, by path.
constexpr const char* kEdit = "MAIN/Edit";
constexpr const char* kSave = "MAIN/Save";
constexpr const char* kAnimate = "MAIN/Animate";
constexpr const char* kSplines = "MAIN/Create/Splines";
constexpr const char* kXYPanels[] = {"MAIN/Create/Polygon", "MAIN/Create/Pwlcurve", kSplines,
                                     "MAIN/Animate/Create/Path"};
constexpr const char* kPolygon = kXYPanels[0];
constexpr const char* kMotionCreate = "MAIN/Animate/Create";
constexpr const char* kRobotPath = "MAIN/Robots/Path";

// Must name each path the constructor installs on, since the destructor walks this list; a path
// left out would keep callbacks that point at a destroyed object.
constexpr const char* kAllPanels[] = {kEdit,        kSave,         kAnimate,
                                      kXYPanels[0], kXYPanels[1],  kXYPanels[2],
                                      kXYPanels[3], kMotionCreate, kRobotPath};

}  // namespace

panelActions::panelActions(commandTree& tree, viewArea& area, editState& edit)
    : tree_(tree),
      area_(area),
      edit_(edit),
      splinesEntered_([&edit, &area] { EnterSplineEditing(edit, area); }),
      splinesLeft_([&edit, &area] { LeaveSplineEditing(edit, area); }) {
    auto install = [&tree](const char* path, std::function<bool()> enter,
                           std::function<void()> leave) {
        if (menuPanel* p = tree.FindPanelByPath(path))
            SetPanelCallbacks(*p, std::move(enter), std::move(leave));
    };
    auto withShapes = [this](const char* text) -> std::function<bool()> {
        return [this, text] { return EnterWithShapes(text); };
    };
    const std::function<bool()> enterXY = [this] { return EnterXYView(); };
    const std::function<void()> leaveXY = [this] { LeaveXYView(); };
    install(kEdit, withShapes("No objects in world to edit!"), nullptr);
    install(kSave, withShapes("No objects in world to save!"), nullptr);
    install(kAnimate, withShapes("No objects in world to put in motion!"), nullptr);
    for (const char* path : kXYPanels) install(path, enterXY, leaveXY);
    install(kPolygon, std::bind_front(&panelActions::EnterPolygon, this), leaveXY);
    install(
        kSplines,
        [this] {
            if (splinesEntered_) splinesEntered_();
            return EnterXYView();
        },
        [this] {
            if (splinesLeft_) splinesLeft_();
            LeaveXYView();
        });
    install(kMotionCreate, std::bind_front(&panelActions::EnterMotionCreate, this), nullptr);
    install(kRobotPath, std::bind_front(&panelActions::EnterRobotPath, this), leaveXY);
}

panelActions::~panelActions() {
    for (const char* path : kAllPanels)
        if (menuPanel* p = tree_.FindPanelByPath(path)) SetPanelCallbacks(*p, nullptr, nullptr);
}

bool panelActions::EnterWithShapes(const char* text) const {
    if (area_.world.CountShapes() > 0) return true;
    SetStatusMessage(text);
    return false;
}

bool panelActions::EnterXYView() {
    xyViewTaken_ = area_.UseXYViewOnly();
    return true;
}

void panelActions::LeaveXYView() {
    if (!xyViewTaken_) return;
    // Cleared before the views come back, so a second leave without a new entry does nothing.
    xyViewTaken_ = false;
    area_.RestoreViews();
}

bool panelActions::EnterPolygon() {
    EnterPolygonEditing(edit_);
    return EnterXYView();
}

bool panelActions::EnterMotionCreate() const {
    if (moverSelected_ && moverSelected_()) return true;
    SetStatusMessage("Need to select a shape first!");
    return false;
}

bool panelActions::EnterRobotPath() {
    // Tested before the view switch, so a refused entry changes neither the views nor the flag.
    if (!robotSelected_ || !robotSelected_()) {
        SetStatusMessage("Need to select a robot first!");
        return false;
    }
    return EnterXYView();
}

}  // namespace tarn
