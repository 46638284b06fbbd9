#include "shell/headless/session_wiring.h"

#include <ostream>

#include "animation/animate_commands.h"
#include "animation/motion_image.h"
#include "commands/create_commands.h"
#include "commands/edit_state.h"
#include "commands/object_commands.h"
#include "commands/parametric_makers.h"
#include "files/file_commands.h"
#include "files/image_commands.h"
#include "files/mesh_export.h"
#include "files/open_files.h"
#include "render/textures.h"
#include "render/view_drawing.h"
#include "robots/robot_commands.h"
#include "shell/choosers.h"
#include "shell/dialogue/dialogue.h"
#include "shell/fixed_controls.h"
#include "shell/headless/record_kinds.h"
#include "shell/picture_export.h"
#include "shell/session_script.h"
#include "shell/view_bindings.h"

namespace tarn {

void DrawScene(tarnVuport& view, world& w) {
    // What the scene pass would draw as labels goes nowhere.
    noDrawingDevice none;
    DrawView(view, w, none, {});
}

sessionWiring::sessionWiring(commandTree& tree, viewArea& area, sessionPorts ports)
    : tree_(tree),
      area_(area),
      views_(area),
      modes_(views_, ports.pointer, ports.list, ports.input) {
    RegisterEveryRecordKind();
    std::vector<commandId> unbound;
    for (int i = 0; i < kCommandCount; ++i)
        if (!tree.IsBound(static_cast<commandId>(i))) unbound.push_back(static_cast<commandId>(i));
    area.SetDrawHook(std::move(ports.redraw));
    InstallMotionRecords(area.world);
    modes_.SetWorld(&area.world);
    modes_.SetOverlay(std::move(ports.overlay));
    robots_.runner = std::move(ports.walks);
    InstallListChooser(area.world, modes_);
    InstallViewSeams(area, modes_);
    ConnectShapesToViews(area);
    BindViewCommands(tree, area, modes_);
    BindCreateCommands(tree, area, commands_, ParametricQuadricMakers());
    BindFileCommands(tree, area.world, modes_);
    BindImageCommands(tree, area.world, modes_);
    InstallTexturePixelRestorer(area.world, textures_);
    BindObjectCommands(tree, area, commands_, textures_, {.showFrame = std::move(ports.showFrame)});
    BindAnimateCommands(tree, area, animate_);
    BindRobotCommands(tree, area, robots_);
    BindFixedControls(tree, area);
    tree.BindCommand(commandId::about, [showAbout = std::move(ports.showAbout)] {
        if (showAbout) {
            showAbout(kAboutText);
        } else {
            Message(kAboutText);
        }
    });
    for (commandId id : unbound)
        if (tree.IsBound(id)) bound_.push_back(id);
    panelActions_.emplace(tree, area, commands_.edit);
    panelActions_->SetMoverSelected([this] { return Mover(animate_, area_.world) != nullptr; });
    panelActions_->SetRobotSelected(
        [this] { return SelectedRobot(robots_, area_.world) != nullptr; });
    history_.emplace(area);
    history_->KeepFigures(KeptFigures(commands_.edit));
    history_->Watch(tree);
}

// The commands it bound go with it: they act on its mouse modes and command states.
sessionWiring::~sessionWiring() {
    tree_.SetCommandObserver(nullptr);
    for (commandId id : bound_) tree_.BindCommand(id, nullptr);
    if (menuPanel* move = tree_.FindPanelByPath("MAIN/Move"))
        SetPanelCallbacks(*move, nullptr, nullptr);
    history_.reset();
    panelActions_.reset();
    DisconnectShapesFromViews(area_);
    RemoveViewSeams(modes_);
    area_.world.readers.texturePixels = nullptr;
    area_.world.SetListChooser(nullptr);
    area_.SetDrawHook(nullptr);
}

keyTargets sessionWiring::Keys(panelNavigator& navigator) {
    keyTargets keys = AreaKeyTargets(area_, navigator);
    keys.modeKey = [this](int code) { return modes_.Key(area_.ActiveIndex(), code); };
    keys.undo = [this] { history_->Undo(); };
    keys.redo = [this] { history_->Redo(); };
    return keys;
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

// --- the lines every host runs alike ---

bool wiredSessionHost::Press(const std::string& path) {
    BeforeLine();
    sessionWiring* session = Session();
    if (session && session->PressFixedButton(path)) return true;
    return PressPanel(path);
}

int wiredSessionHost::ShownView(int view) {
    sessionWiring* session = Session();
    if (!session) return -1;
    return session->ShownView(view, [this](int v) { return Shown(v); });
}

void wiredSessionHost::Replay(int view, const std::vector<pointerStep>& steps) {
    BeforeLine();
    const int v = ShownView(view);
    if (v >= 0) ReplayInto(v, steps);
}

bool wiredSessionHost::OrthographicPixel(float x, float y, int& px, int& py) {
    sessionWiring* session = Session();
    return session && session->OrthographicPixel(
                          x, y, [this](int v) { return Shown(v); }, px, py);
}

bool wiredSessionHost::Screenshot(const std::string& path) {
    BeforeLine();
    return WritePng(path, Picture());
}

bool wiredSessionHost::Open(const std::string& path) {
    BeforeLine();
    sessionWiring* session = Session();
    return session && session->Open(path);
}

bool wiredSessionHost::Export(const std::string& path, std::string& why) {
    BeforeLine();
    sessionWiring* session = Session();
    if (!session) {
        why = "the program has not started";
        return false;
    }
    return session->Export(path, why, [this] { return Picture(); });
}

bool wiredSessionHost::Quit() {
    BeforeLine();
    sessionWiring* session = Session();
    return !session || session->Quit();
}

bool wiredSessionHost::Tick(int ticks) {
    BeforeLine();
    sessionWiring* session = Session();
    return session && session->Tick(ticks);
}

void wiredSessionHost::ShowStatus(const std::string& text) {
    if (transcript_ && text.find_first_not_of(' ') != std::string::npos)
        *transcript_ << "status: " << text << '\n';
    ShowStatusText(text);
}

void wiredSessionHost::ShowMessage(const std::string& text) {
    if (transcript_) *transcript_ << "message: " << text << '\n';
    ShowMessageText(text);
}

}  // namespace tarn
