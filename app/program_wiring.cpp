/*
 * Installs callbacks into the window, the command tree, the world and global hooks, and takes them
 * out again on destruction. The constructor routes view events through the sink to the mouse
 * modes, then binds the commands and attaches the undo history. Drawing is deferred: the window
 * calls the scene callback per view, which prepares that view's GL context on first use and then
 * draws the world. Labels go through a second callback with a real device.
 */
#include "app/program_wiring.h"

#include "animation/animate_commands.h"
#include "commands/create_commands.h"
#include "commands/parametric_makers.h"
#include "commands/object_commands.h"
#include "files/file_commands.h"
#include "files/image_commands.h"
#include "render/gl_state.h"
#include "render/view_drawing.h"
#include "robots/robot_commands.h"
#include "shell/choosers.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"
#include "shell/headless/record_kinds.h"
#include "shell/view_bindings.h"

namespace tarn {

namespace {

// The scene pass draws no labels: they come in the view window's overlay pass, which sets up
// its pixel projection itself.
class noLabels final : public gdiDevice {
public:
    void SetPen(int, int, uint32_t) override {}
    void SetXorMode(bool) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, uint32_t) override {}
    void TextOut(int, int, const std::string&, uint32_t) override {}
};

// The first draw of each view runs with its new context current: the program's GL facts are
// read from the first one, and every context starts from the view state.
void FirstDrawOf(tarnVuport& view) {
    // Function statics, so this state lasts for the whole process: a second wiring would not
    // prepare the views again.
    static bool depthsRead = false;
    static bool prepared[2] = {false, false};
    if (!depthsRead) {
        SetOpenGLUsable(true);
        ReadFrameBufferDepths();
        depthsRead = true;
    }
    // The range test guards the two-element array; a view with any other index is drawn without
    // InitViewContext from here.
    if (view.index >= 0 && view.index < 2 && !prepared[view.index]) {
        InitViewContext();
        prepared[view.index] = true;
    }
}

}  // namespace

// The initialisers follow the members' declaration order, which matters: modes_ takes views_, and
// sink_ takes modes_.
programWiring::programWiring(mainWindow& window, commandTree& tree, viewArea& area)
    : window_(window),
      tree_(tree),
      area_(area),
      views_(area),
      modes_(views_, &window, &window.List(), &window.Prompts()),
      sink_(modes_),
      panelActions_(tree, area),
      history_(area) {
    RegisterEveryRecordKind();
    modes_.SetWorld(&area.world);
    modes_.SetOverlay(window.Overlays());
    // The earlier interaction is kept so that the destructor can put it back.
    previous_ = SetInteraction(&modes_);
    window.SetViewEventSink(&sink_);
    InstallListChooser(area.world);
    InstallViewSeams(area);
    ConnectShapesToViews(area);
    ConnectDrawing();
    BindCommands();
    // Both tests look at the world each time they are called, so they follow later changes of
    // selection.
    panelActions_.SetMoverSelected([&area] { return Mover(area.world) != nullptr; });
    panelActions_.SetRobotSelected([&area] { return SelectedRobot(area.world) != nullptr; });
    history_.Watch(tree);
    window.SetEditKeys([this] { history_.Undo(); }, [this] { history_.Redo(); });
}

// The body runs before the members are destroyed, so the hooks that reach history_, sink_ and
// modes_ are gone while those objects still exist.
programWiring::~programWiring() {
    window_.SetEditKeys(nullptr, nullptr);
    tree_.SetCommandObserver(nullptr);
    window_.SetSceneDrawing(nullptr, nullptr);
    window_.SetViewEventSink(nullptr);
    DisconnectShapesFromViews();
    RemoveViewSeams();
    area_.world.SetListChooser(nullptr);
    SetInteraction(previous_);
}

void programWiring::ConnectDrawing() {
    world& w = area_.world;
    window_.SetSceneDrawing(
        [&w](tarnVuport& view) {
            static noLabels none;
            FirstDrawOf(view);
            DrawView(view, w, none);
        },
        [&w](tarnVuport& view, gdiDevice& device) { DrawOverlays(w, device, view.Display()); });
}

void programWiring::BindCommands() {
    BindViewCommands(tree_, area_);
    BindCreateCommands(tree_, area_, ParametricQuadricMakers());
    BindFileCommands(tree_, area_.world);
    BindImageCommands(tree_, area_.world);
    mainWindow& window = window_;
    // Capturing a local reference instead of window_ keeps `this` out of the callback, which then
    // depends only on the window's lifetime.
    BindObjectCommands(tree_, area_, {.showFrame = [&window](const std::string& text) {
                                          window.SetFrameText(text);
                                      }});
    BindAnimateCommands(tree_, area_);
    BindRobotCommands(tree_, area_);
}

}  // namespace tarn
