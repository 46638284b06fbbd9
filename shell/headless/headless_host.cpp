#include "shell/headless/headless_host.h"

#include <algorithm>
#include <ostream>

#include "render/context_renderer.h"
#include "render/view_drawing.h"
#include "shapes/display.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"
#include "shell/fixed_controls.h"
#include "shell/view_bindings.h"

namespace tarn {

namespace {

// Lets the tree be filled inside the initialiser list, so that the navigator is constructed on a
// complete tree. tree_ is declared before navigator_ and therefore already exists.
commandTree& Built(commandTree& tree) {
    BuildCommandTree(tree);
    return tree;
}

}  // namespace

headlessHost::headlessHost() : headlessHost(kAreaWidth, kAreaHeight) {}

headlessHost::headlessHost(int width, int height, int captionHeight)
    : navigator_(Built(tree_), panels_),
      areaPort_(area_),
      list_(navigator_),
      width_(std::max(16, width)),
      height_(std::max(16, height)),
      captionHeight_(std::max(0, captionHeight)) {}

headlessHost::~headlessHost() { session_.reset(); }

bool headlessHost::Start(std::string& why) {
    for (offscreenView& w : windows_) {
        if (!w.Create(width_, height_)) {
            why = w.Error();
            return false;
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (windows_[i].MakeCurrent()) ContextRenderer(area_.View(i).Display()).Start();
    }
    PrepareRendering(area_);
    area_.SetPorts(&areaPort_, &windows_[0], &windows_[1]);
    sessionPorts ports{
        .pointer = &pointer_,
        .list = &list_,
        .input = &input_,
        .overlay = {[this](int view) -> gdiDevice* { return &windows_[view].Overlay(); },
                    [this](int view) {
                        if (windows_[view].Shown()) DrawViewWindow(view);
                    }},
        .showFrame = [this](const std::string& text) { frameText_ = text; },
        .walks = nullptr,  // a walk runs at once
        // With no About box, its text is shown as a message.
        .showAbout = nullptr,
        .redraw =
            [this](tarnVuport& view) {
                windows_[view.index].Overlay().ForgetItems();
                DrawViewWindow(view.index);
            }};
    session_ = std::make_unique<sessionWiring>(tree_, area_, std::move(ports));
    keys_ = session_->Keys(navigator_);
    for (offscreenView& w : windows_) w.SetCaptionHeight(captionHeight_);
    area_.Resize(width_, height_);
    area_.ActiveView().Window().DrawCaption(true);
    return true;
}

// --- lists and keys ---

bool headlessHost::Choose(const std::string& name) { return list_.Choose(name); }

bool headlessHost::AnswerOpenInput(sessionVerb verb, const std::string& text) {
    return input_.Answer(verb, text);
}

// As the main window routes keys.
void headlessHost::Key(sessionKey key) { RouteKey(keys_, key); }

// --- the pointer ---

// Each pointer line is the event sequence the window delivers (pointer_steps.h).
void headlessHost::ReplayInto(int v, const std::vector<pointerStep>& steps) {
    interaction& modes = session_->Modes();
    for (const pointerStep& s : steps) {
        switch (s.action) {
            case pointerAction::move:
                modes.Move(v, s.x, s.y);
                break;
            case pointerAction::leftDown:
                modes.LeftDown(v, s.x, s.y);
                break;
            case pointerAction::leftUp:
                modes.LeftUp(v, s.x, s.y);
                break;
            case pointerAction::doubleClick:
                modes.DoubleClick(v, s.x, s.y);
                break;
            case pointerAction::rightDown:
                modes.RightDown(v, s.x, s.y, false);
                break;
            case pointerAction::rightUp:  // the mouse modes act on the press alone
                break;
        }
    }
}

// --- pictures ---

void headlessHost::DrawViewWindow(int i) {
    if (i < 0 || i > 1 || !windows_[i].MakeCurrent()) return;
    tarnVuport& view = area_.View(i);
    display& d = view.Display();
    // The view draws below its caption, as a window's view does.
    const offscreenView& w = windows_[i];
    if (d.width != w.Width() || d.height != w.Height())
        d.SetViewport(d.fullPane, w.Width(), w.Height());
    // The labels come in the overlay pass, with the kept marks.
    DrawScene(view, area_.world);
    windows_[i].Overlay().Pass(d.width, d.height, [this, &d](gdiDevice& device) {
        DrawOverlays(area_.world, device, d, area_.commandOverlay);
    });
}

// As a window shows itself again: the views are drawn, the inactive one first, with the marks
// their overlays keep.
rgbImage headlessHost::Picture() {
    const int active = area_.ActiveIndex();
    for (int i : {1 - active, active})
        if (windows_[i].Shown()) DrawViewWindow(i);
    rgbImage canvas = BlankImage(area_.clientWidth, area_.clientHeight);
    for (offscreenView& w : windows_) {
        if (w.Shown()) PasteImage(canvas, w.ReadPixels(), w.X(), w.Y());
    }
    area_.ActiveView().Window().MakeCurrent();
    return canvas;
}

}  // namespace tarn
