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

commandTree& Built(commandTree& tree) {
    BuildCommandTree(tree);
    return tree;
}

}  // namespace

headlessHost::headlessHost() : headlessHost(kAreaWidth, kAreaHeight) {}

headlessHost::headlessHost(int width, int height)
    : navigator_(Built(tree_), panels_),
      areaPort_(area_),
      list_(navigator_),
      width_(std::max(16, width)),
      height_(std::max(16, height)) {}

headlessHost::~headlessHost() {
    if (!session_) return;
    session_.reset();
    area_.SetDrawHook(nullptr);
}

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
    area_.SetDrawHook([this](tarnVuport& view) {
        windows_[view.index].Overlay().ForgetItems();
        DrawViewWindow(view.index);
    });
    sessionPorts ports{
        .pointer = &pointer_,
        .list = &list_,
        .input = &input_,
        .overlay = {[this](int view) -> gdiDevice* { return &windows_[view].Overlay(); },
                    [this](int view) {
                        if (windows_[view].Shown()) DrawViewWindow(view);
                    }},
        .showFrame = [this](const std::string& text) { frameText_ = text; },
        .walks = nullptr};  // a walk runs at once
    session_ = std::make_unique<sessionWiring>(tree_, area_, std::move(ports));
    BindFixedControls(tree_, area_);
    // The window's About box shows the text with an OK button; here it is a message.
    tree_.BindCommand(commandId::about, [] { Message(kAboutText); });
    keys_ = AreaKeyTargets(area_, navigator_);
    keys_.modeKey = [this](int code) { return session_->Modes().Key(area_.ActiveIndex(), code); };
    keys_.undo = [this] { session_->History().Undo(); };
    keys_.redo = [this] { session_->History().Redo(); };
    area_.Resize(width_, height_);
    area_.ActiveView().Window().DrawCaption(true);
    return true;
}

// --- buttons, lists and keys ---

bool headlessHost::Press(const std::string& path) {
    if (session_ && session_->PressFixedButton(path)) return true;
    return navigator_.PressPath(path);
}

bool headlessHost::Choose(const std::string& name) { return list_.Choose(name); }

bool headlessHost::AnswerOpenInput(sessionVerb verb, const std::string& text) {
    return input_.Answer(verb, text);
}

// As the main window routes keys.
void headlessHost::Key(sessionKey key) { RouteKey(keys_, key); }

// --- the pointer ---

int headlessHost::ShownView(int view) const {
    if (!session_) return -1;
    return session_->ShownView(view, [this](int v) { return windows_[v].Shown(); });
}

// Each pointer line is the event sequence the window delivers (pointer_steps.h). Lines aimed
// at a view that is not shown do nothing, as a click where no view is.
void headlessHost::Replay(int view, const std::vector<pointerStep>& steps) {
    const int v = ShownView(view);
    if (v < 0) return;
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

bool headlessHost::OrthographicPixel(float x, float y, int& px, int& py) {
    return session_ && session_->OrthographicPixel(
                           x, y, [this](int v) { return windows_[v].Shown(); }, px, py);
}

// --- pictures and the end ---

void headlessHost::DrawViewWindow(int i) {
    if (i < 0 || i > 1 || !windows_[i].MakeCurrent()) return;
    tarnVuport& view = area_.View(i);
    // The labels come in the overlay pass, with the kept marks.
    DrawScene(view, area_.world);
    display& d = view.Display();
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

bool headlessHost::Screenshot(const std::string& path) { return WritePng(path, Picture()); }

bool headlessHost::Quit() { return session_->Quit(); }

bool headlessHost::Tick(int ticks) { return session_->Tick(ticks); }

bool headlessHost::Open(const std::string& path) { return session_->Open(path); }

bool headlessHost::Export(const std::string& path, std::string& why) {
    return session_->Export(path, why, [this] { return Picture(); });
}

void headlessHost::ShowStatus(const std::string& text) {
    statusLine_ = text;
    if (transcript_ && text.find_first_not_of(' ') != std::string::npos)
        *transcript_ << "status: " << text << '\n';
}

void headlessHost::ShowMessage(const std::string& text) {
    if (transcript_) *transcript_ << "message: " << text << '\n';
}

}  // namespace tarn
