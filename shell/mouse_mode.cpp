// Event precedence of the views' mouse modes, starting and ending modes, and the list and input
// window as the choosers share them.
#include "shell/mouse_mode.h"

#include <memory>
#include <utility>

#include "display/view_area.h"
#include "shapes/display.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// Views and ports are borrowed, not owned, and must outlive this object.
interaction::interaction(interactionViews& views, pointerPort* pointer, selectionListPort* list,
                         modelessInputPort* prompt)
    : views_(views), pointer_(pointer), list_(list), prompt_(prompt) {}

// --- events ---

bool interaction::TakeOneShot(int view, int code) {
    if (!modes_[view].oneShot) return false;
    // Emptied before the call, so the hook fires once and a new hook it installs for itself is not
    // wiped afterwards.
    auto hook = std::move(modes_[view].oneShot);
    modes_[view].oneShot = nullptr;
    hook(code);
    return true;
}

bool interaction::Deliver(int view, int type, int px, int py, bool endFirst) {
    mouseMode& m = modes_[view];
    if (!m.callback) return false;
    // The copy is needed because EndPick on the next line clears m.callback.
    auto callback = m.callback;
    // Ending comes before the callback; the other way round, a mode the callback had just started
    // would be ended at once.
    if (endFirst && m.endOnClick) EndPick(view);
    callback(type, px, py);
    return true;
}

bool interaction::LeftDown(int view, int /*px*/, int /*py*/) {
    if (TakeOneShot(view, kHookLeftButton)) return true;
    // A press that ActivateClickedView reports as used is not counted, so its release gives no
    // click.
    modes_[view].buttonPressed = views_.ActivateClickedView(view) ? 0 : 1;
    return modes_[view].buttonPressed && InMode(view);
}

bool interaction::LeftUp(int view, int px, int py) {
    // Without a counted press there is no click, for instance when a one-shot hook took the press.
    if (!modes_[view].buttonPressed) return false;
    modes_[view].buttonPressed = 0;
    return Deliver(view, kMouseClick, px, py, true);
}

bool interaction::DoubleClick(int view, int px, int py) {
    return Deliver(view, kMouseDoubleClick, px, py, true);
}

bool interaction::Move(int view, int px, int py) {
    mouseMode& m = modes_[view];
    // The status text appears on the first move even when the mode does not track moves.
    if (m.statusId >= 0 && !m.statusShown) {
        SetStatusText(m.statusId);
        m.statusShown = true;
    }
    if (!m.trackMoves) return false;
    // Moves pass endFirst as false, so they leave the mode running even when it ends on click.
    return Deliver(view, kMouseMove, px, py, false);
}

bool interaction::RightDown(int view, int px, int py, bool leftDown) {
    if (TakeOneShot(view, kHookRightButton)) return true;
    return Deliver(view, leftDown ? kMouseFinish : kMouseCancel, px, py, true);
}

bool interaction::Key(int view, int key) {
    if (TakeOneShot(view, key)) return true;
    if (!InMode(view)) return false;
    // Keys carry no position, so the callback gets pixel (0, 0) with the cancel or finish and must
    // not treat it as a picked point.
    if (key == kKeyEscape) return RightDown(view, 0, 0, false);
    if (key == kKeyInsert) return RightDown(view, 0, 0, true);
    return false;
}

// --- modes ---

int interaction::StartMode(const modeStart& start) {
    int view = ActiveView();
    mouseMode& m = modes_[view];
    // The replaced mode gets no cancel event, and its continuations are dropped unrun by the reset
    // below.
    if (InMode(view) || m.listShown || m.promptShown) EndPick(view);
    bool wasCaptured = m.captured;
    auto oneShot = std::move(m.oneShot);
    // The reset also clears buttonPressed: a mode started while the button is down ignores that
    // button's release. The one-shot hook and a capture still held are carried over.
    m = mouseMode{};
    m.oneShot = std::move(oneShot);
    m.captured = wasCaptured;
    m.callback = start.callback;
    m.continuation = start.continuation;
    m.secondContinuation = start.secondContinuation;
    m.statusId = start.statusId;
    m.endOnClick = start.endOnClick ? 1 : 0;
    m.trackMoves = start.trackMoves ? 1 : 0;
    if (start.atPixel) {
        if (pointer_) pointer_->MovePointerTo(view, start.px, start.py);
    } else {
        MovePointerToCentre(view);
    }
    if (start.capture) Capture(view);
    return view;
}

// Leaves the one-shot hook, the continuations and buttonPressed alone. Calling it on an idle view
// is harmless, since each window effect depends on a flag.
void interaction::EndPick(int view) {
    mouseMode& m = modes_[view];
    if (m.statusShown) SetStatusText(-1);
    m.statusShown = false;
    m.statusId = -1;
    m.callback = nullptr;
    m.endOnClick = 1;
    m.trackMoves = 0;
    if (m.listShown) CloseList();
    if (m.promptShown) HidePrompt();
    m.listShown = m.promptShown = 0;
    if (m.captured) Release(view);
}

void interaction::EndAndContinue(int view) {
    mouseMode& m = modes_[view];
    // Both are taken out before either runs, because the first may start a new mode, which
    // overwrites the stored pair.
    auto continuation = std::move(m.continuation);
    auto second = std::move(m.secondContinuation);
    m.continuation = nullptr;
    m.secondContinuation = nullptr;
    EndPick(view);
    if (continuation) continuation();
    if (second) second();
}

void interaction::SetOneShotHook(int view, std::function<void(int code)> hook) {
    modes_[view].oneShot = std::move(hook);
}

void interaction::MovePointerToCentre(int view) {
    if (pointer_) pointer_->MovePointerToCentre(view);
}

void interaction::Capture(int view) {
    modes_[view].captured = true;
    if (pointer_) pointer_->CaptureMouse(view);
}

void interaction::Release(int view) {
    // A view that holds no capture must not release one, as the other view may be holding it.
    if (!modes_[view].captured) return;
    modes_[view].captured = false;
    if (pointer_) pointer_->ReleaseCapture();
}

// --- list and input window ---

void interaction::OpenList(const std::string& title, const std::vector<std::string>& items,
                           bool movePointer, bool hidePrompt, int endModeView,
                           chooserAnswer answered) {
    listOpen_ = true;
    if (!list_) return;
    auto rows = std::make_shared<std::vector<std::string>>(items);
    auto source = [rows](int i) -> const char* {
        if (i < 0 || i >= static_cast<int>(rows->size())) return nullptr;
        return (*rows)[static_cast<std::size_t>(i)].c_str();
    };
    auto answer = [this, hidePrompt, endModeView, answered](const char* text) {
        listOpen_ = false;
        if (hidePrompt) HidePrompt();
        if (endModeView >= 0) EndPick(endModeView);
        if (text) NoteGivenName(text);
        answered(text ? std::optional<std::string>(text) : std::nullopt);
    };
    list_->Open(title, source, answer, movePointer);
}

void interaction::OpenPrompt(const std::string& prompt, const std::string& defaultText,
                             bool hideList, int endModeView, chooserAnswer answered) {
    promptOpen_ = true;
    if (!prompt_) return;
    prompt_->Open(prompt, defaultText,
                  [this, hideList, endModeView, answered](const std::string* text) {
                      promptOpen_ = false;
                      if (hideList) CloseList();
                      if (endModeView >= 0) EndPick(endModeView);
                      if (text) NoteGivenName(*text);
                      answered(text ? std::optional<std::string>(*text) : std::nullopt);
                  });
}

void interaction::CloseList() {
    if (!listOpen_) return;
    // The flag drops before the port is called, so a nested call does nothing.
    listOpen_ = false;
    if (list_) list_->Close();
}

void interaction::HidePrompt() {
    if (!promptOpen_) return;
    promptOpen_ = false;
    if (prompt_) prompt_->Close();
}

// --- the view area's views ---

int areaViews::ActiveIndex() const { return area_.ActiveIndex(); }
bool areaViews::ActivateClickedView(int i) { return area_.ActivateClickedView(i); }
display& areaViews::ViewDisplay(int i) { return area_.View(i).Display(); }
void areaViews::RedrawView(int i) { area_.View(i).Redraw(); }

}  // namespace tarn
