#include "shell/headless/session_wiring.h"

#include "animation/animate_commands.h"
#include "animation/motion_image.h"
#include "commands/create_commands.h"
#include "commands/object_commands.h"
#include "commands/parametric_makers.h"
#include "files/file_commands.h"
#include "files/image_commands.h"
#include "files/mesh_export.h"
#include "files/open_files.h"
#include "render/view_drawing.h"
#include "robots/robot_commands.h"
#include "shell/choosers.h"
#include "shell/fixed_controls.h"
#include "shell/headless/record_kinds.h"
#include "shell/picture_export.h"
#include "shell/session_script.h"
#include "shell/view_bindings.h"

namespace tarn {

void DrawScene(tarnVuport& view, world& w) {
    // What the scene pass would draw as labels goes nowhere.
    static noDrawingDevice none;
    DrawView(view, w, none);
}

sessionWiring::sessionWiring(commandTree& tree, viewArea& area, sessionPorts ports)
    : tree_(tree),
      area_(area),
      views_(area),
      modes_(views_, ports.pointer, ports.list, ports.input) {
    RegisterEveryRecordKind();
    InstallMotionRecords(area.world);
    modes_.SetWorld(&area.world);
    modes_.SetOverlay(std::move(ports.overlay));
    previousInteraction_ = SetInteraction(&modes_);
    InstallListChooser(area.world);
    InstallViewSeams(area);
    ConnectShapesToViews(area);
    BindViewCommands(tree, area);
    BindCreateCommands(tree, area, ParametricQuadricMakers());
    BindFileCommands(tree, area.world);
    BindImageCommands(tree, area.world);
    BindObjectCommands(tree, area, {.showFrame = std::move(ports.showFrame)});
    BindAnimateCommands(tree, area);
    BindRobotCommands(tree, area);
    panelActions_.emplace(tree, area);
    panelActions_->SetMoverSelected([&area] { return Mover(area.world) != nullptr; });
    panelActions_->SetRobotSelected([&area] { return SelectedRobot(area.world) != nullptr; });
    history_.emplace(area);
    history_->Watch(tree);
}

// The bound commands stay: they act on the tree and the area, which outlive the wiring.
sessionWiring::~sessionWiring() {
    tree_.SetCommandObserver(nullptr);
    history_.reset();
    panelActions_.reset();
    DisconnectShapesFromViews(area_);
    RemoveViewSeams();
    area_.world.SetListChooser(nullptr);
    SetInteraction(previousInteraction_);
}

bool sessionWiring::PressFixedButton(const std::string& path) {
    const fixedButton* b = FindFixedButton(path);
    if (!b) return false;
    tree_.RunCommand(b->command);
    return true;
}

int sessionWiring::ShownView(int view, const std::function<bool(int)>& shown) const {
    const int v = view == kActiveView ? area_.ActiveIndex() : view;
    if (v < 0 || v > 1 || !shown(v)) return -1;
    return v;
}

bool sessionWiring::OrthographicPixel(float x, float y, const std::function<bool(int)>& shown,
                                      int& px, int& py) const {
    if (ShownView(1, shown) != 1) return false;
    area_.View(1).Display().WindowToScreen(x, y, px, py);
    return true;
}

bool sessionWiring::Open(const std::string& path) {
    history_->BeforeCommand("Open", path);
    const bool ok = OpenFile(area_.world, path);
    area_.Refresh();
    return ok;
}

bool sessionWiring::Export(const std::string& path, std::string& why,
                           const std::function<rgbImage()>& picture) {
    if (KindOfExport(path) != exportKind::kPicture)
        return ExportMeshes(area_.world, area_.View(0).Display(), path, why);
    return ExportPicture(area_, tree_, picture, path, why);
}

bool sessionWiring::Quit() const { return MayExit(area_.world.CountShapes() > 0); }

bool sessionWiring::Tick(int ticks) {
    if (area_.world.TimerRunning() && ticks > 0) RunMotionTicks(area_.world, ticks);
    return true;
}

}  // namespace tarn
