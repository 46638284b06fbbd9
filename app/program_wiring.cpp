#include "app/program_wiring.h"

#include <string>

#include "render/context_renderer.h"
#include "render/gl_state.h"
#include "render/view_drawing.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"

namespace tarn {

namespace {

// The first draw of each view runs with its new context current: the view's renderer reads
// the context's GL facts, and the context starts from the view state.
void FirstDrawOf(tarnVuport& view) {
    contextRenderer& renderer = ContextRenderer(view.Display());
    if (renderer.Started()) return;
    renderer.Start();
    InitViewContext();
}

// The window as the ports of the program's session.
sessionPorts WindowPorts(mainWindow& window) {
    return {
        .pointer = &window,
        .list = &window.List(),
        .input = &window.Prompts(),
        .overlay = window.Overlays(),
        .showFrame = [&window](const std::string& text) { window.SetFrameText(text); },
        .walks = window.Walks().Runner(),
        .showAbout = [&window](const std::string& text) { window.ShowAbout(text); },
        .redraw = [&window](tarnVuport& view) { window.ViewWindow(view.index).RedrawCommanded(); }};
}

}  // namespace

programWiring::programWiring(mainWindow& window, commandTree& tree, viewArea& area)
    : window_(window),
      area_(area),
      session_(tree, area, WindowPorts(window)),
      sink_(session_.Modes()) {
    window.SetViewEventSink(&sink_);
    ConnectDrawing();
    window.SetKeys(session_.Keys(window.Navigator()));
    window.SetFixedControlPress(
        [this](const std::string& label) { return session_.PressFixedButton(label); });
}

programWiring::~programWiring() {
    window_.SetFixedControlPress(nullptr);
    window_.SetKeys(AreaKeyTargets(area_, window_.Navigator()));
    window_.SetSceneDrawing(nullptr, nullptr);
    window_.SetViewEventSink(nullptr);
}

void programWiring::ConnectDrawing() {
    viewArea& area = area_;
    world& w = area_.world;
    window_.SetSceneDrawing(
        // The labels come in the view window's overlay pass, which sets up its pixel
        // projection itself.
        [this, &w](tarnVuport& view) {
            FirstDrawOf(view);
            DrawScene(view, w);
        },
        [&area](tarnVuport& view, gdiDevice& device) {
            DrawOverlays(area.world, device, view.Display(), area.commandOverlay);
        });
}

}  // namespace tarn
