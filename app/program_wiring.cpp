#include "app/program_wiring.h"

#include <string>

#include "render/gl_state.h"
#include "render/view_drawing.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"

namespace tarn {

namespace {

// The window as the ports of the program's session.
sessionPorts WindowPorts(mainWindow& window) {
    return {
        .pointer = &window,
        .list = &window.List(),
        .input = &window.Prompts(),
        .overlay = window.Overlays(),
        .showFrame = [&window](const std::string& text) { window.SetFrameText(text); },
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

// The first draw of each view runs with its new context current: the program's GL facts are
// read from the first one, and every context starts from the view state.
void programWiring::FirstDrawOf(tarnVuport& view) {
    if (!depthsRead_) {
        SetOpenGLUsable(true);
        ReadFrameBufferDepths();
        depthsRead_ = true;
    }
    if (view.index >= 0 && view.index < 2 && !prepared_[view.index]) {
        InitViewContext();
        prepared_[view.index] = true;
    }
}

void programWiring::ConnectDrawing() {
    world& w = area_.world;
    window_.SetSceneDrawing(
        // The labels come in the view window's overlay pass, which sets up its pixel
        // projection itself.
        [this, &w](tarnVuport& view) {
            FirstDrawOf(view);
            DrawScene(view, w);
        },
        [&w](tarnVuport& view, gdiDevice& device) { DrawOverlays(w, device, view.Display()); });
}

}  // namespace tarn
