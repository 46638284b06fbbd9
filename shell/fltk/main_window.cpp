// Construction, showing, the event filter and closing of the main window. The children are
// built and laid out in main_window_layout.cpp, the fixed controls bound in
// main_window_controls.cpp.
#include "shell/fltk/main_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Browser_.H>
#include <FL/Fl_Input_.H>

#include <chrono>

#include "files/undo_history.h"
#include "shell/fixed_controls.h"
#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/fltk_keys.h"
#include "shell/fltk/menu_column.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"

namespace tarn {

namespace {

// The main window an event goes through: the one that holds the window the event is for, else
// the first one shown (the event is for one of its own windows, such as the About box).
mainWindow* MainWindowOf(Fl_Window* window) {
    if (window)
        if (auto* main = dynamic_cast<mainWindow*>(window->top_window())) return main;
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (auto* main = dynamic_cast<mainWindow*>(w)) return main;
    return nullptr;
}

int DispatchToMain(int event, Fl_Window* window) {
    if (mainWindow* main = MainWindowOf(window)) return main->Dispatch(event, window);
    return Fl::handle_(event, window);
}

bool IsMouseEvent(int event) {
    return event == FL_PUSH || event == FL_RELEASE || event == FL_DRAG || event == FL_MOVE;
}

// The user's input, which a running script keeps out (moves too: hovering over a control
// would change the status line the script checks).
bool IsUserInput(int event) {
    switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOVE:
        case FL_ENTER:
        case FL_LEAVE:
        case FL_MOUSEWHEEL:
        case FL_KEYBOARD:
        case FL_KEYUP:
        case FL_SHORTCUT:
            return true;
        default:
            return false;
    }
}

}  // namespace

mainWindow::mainWindow(commandTree& tree, viewArea& area)
    : Fl_Double_Window(800, 600, kMainWindowTitle),
      tree_(tree),
      area_(area),
      services_(MeasureFonts()),
      timer_([&area](int id, int ticks) {
          if (id == kMotionTimerId) RunMotionTicks(area.world, ticks);
      }) {
    color(FL_BACKGROUND_COLOR);
    BuildObjectStrip();
    BuildViewControls();
    BuildCommandBar();
    BuildPromptArea();
    statusBar_ = new Fl_Box(FL_THIN_DOWN_BOX, 0, 0, 10, 10, nullptr);
    statusBar_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    statusBar_->labelsize(kButtonFontSize + 1);
    BuildViewArea();
    column_ = new menuColumn(0, 0, 10, 10, tree_, services_);
    list_ = new selectionList(*column_);
    end();
    resizable(nullptr);
    navigator_ = std::make_unique<panelNavigator>(tree_, *column_);
    column_->SetNavigator(navigator_.get());
    keys_ = AreaKeyTargets(area_, *navigator_);
    list_->SetVisibilityListener(
        [this](bool shown) { navigator_->SetSelectionListVisible(shown); });
    SetDialoguePort(prompts_.get());
    BindControls();
    callback(OnClose);
    SetStatusLine(StatusText(kReadyStatus));
    Fl::event_dispatch(DispatchToMain);
}

mainWindow::~mainWindow() {
    Fl::event_dispatch(nullptr);
    // The world's list chooser and the views' redraw are the session's, which takes them back
    // itself.
    area_.world.SetTimerPort(nullptr);
    area_.world.SetCurrentObjectField(nullptr);
    area_.SetPorts(nullptr, nullptr, nullptr);
    SetDialoguePort(nullptr);
}

void mainWindow::ShowMaximised() {
    // Starting values only; FLTK overwrites them with the screen's work area. The resize comes
    // before show() so that the children are laid out when the window first appears.
    int x = 0, y = 0, w = 800, h = 600;
    Fl::screen_work_area(x, y, w, h);
    resize(x, y, w, h);
    show();
    views_[area_.ActiveIndex()]->DrawCaption(true);
    navigator_->ShowPanel(*tree_.Root());
    Fl::flush();
}

bool mainWindow::GlUsable() const { return views_[0]->GlUsable() && views_[1]->GlUsable(); }

bool mainWindow::WaitUntilDrawn(double limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    // Watches the view that is active on entry, turning the event loop in slices of at most 0.01
    // s. Returns false once limit seconds have passed without a drawing.
    viewWindow& active = *views_[area_.ActiveIndex()];
    while (!active.Drawn()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Fl::wait(0.01);
    }
    Fl::flush();
    return true;
}

void mainWindow::SetSceneDrawing(sceneDrawing scene, overlayDrawing overlay) {
    for (viewWindow* v : views_) v->SetDrawing(scene, overlay);
}

void mainWindow::SetViewEventSink(viewEventSink* sink) {
    for (viewWindow* v : views_) v->SetEventSink(sink);
    // The window keeps the sink too, because keys reach it through modeKey and not through a view.
    sink_ = sink;
}

overlayAccess mainWindow::Overlays() {
    overlayAccess access;
    // Both functions capture this window, so the returned access must not be used after it is
    // gone. view must be 0 or 1.
    access.device = [this](int view) -> gdiDevice* { return &views_[view]->Device(); };
    access.done = [this](int view) { views_[view]->Gl().redraw(); };
    return access;
}

void mainWindow::SetStatusLine(const std::string& text) {
    // FLTK's label() keeps the pointer, not a copy, so the text lives in a member. The object name
    // and frame text follow the same rule.
    statusText_ = text;
    statusBar_->label(statusText_.c_str());
    statusBar_->redraw();
}

void mainWindow::SetObjectName(const std::string& name) {
    objectText_ = name;
    objectName_->label(objectText_.c_str());
    objectName_->redraw();
}

void mainWindow::SetFrameText(const std::string& text) {
    frameTextShown_ = text.substr(0, kFrameTextMaxDrawn);
    frameText_->label(frameTextShown_.c_str());
    frameText_->redraw();
}

void mainWindow::resize(int x, int y, int w, int h) {
    Fl_Double_Window::resize(x, y, w, h);
    LayOut();
}

void mainWindow::RepaintNow() {
    viewGroup_->redraw();
    for (viewWindow* v : views_) v->Invalidate();
    // Paints now, so the views are up to date when the caller goes on.
    Fl::flush();
}

// --- keys ---

bool mainWindow::FocusTakesKeys() const {
    // Text inputs and browsers use typing and arrow keys themselves, so Dispatch leaves keys to
    // them while they have the focus. A focus widget inside a hidden parent does not count.
    Fl_Widget* f = Fl::focus();
    if (!f || !f->visible_r()) return false;
    return dynamic_cast<Fl_Input_*>(f) != nullptr || dynamic_cast<Fl_Browser_*>(f) != nullptr;
}

void mainWindow::SetKeys(keyTargets keys) { keys_ = std::move(keys); }

void mainWindow::SetFixedControlPress(std::function<bool(const std::string&)> press) {
    fixedPress_ = std::move(press);
}

bool mainWindow::RouteCtrlKey(int key) {
    if ((Fl::event_state() & FL_CTRL) == 0) return false;
    const bool shift = (Fl::event_state() & FL_SHIFT) != 0;
    switch (key) {
        case 'z':
        case 'y': {
            const sessionKey edit = key == 'y' || shift ? sessionKey::redo : sessionKey::undo;
            services_.recording.Key(edit);
            RouteKey(keys_, edit);
            return true;
        }
        case 'q':
            do_callback();
            return true;
        default:
            return false;
    }
}

// The session keys through the shared routing; the other keys only to the mouse mode.
bool mainWindow::RouteFltkKey(int flKey) {
    if (RouteCtrlKey(flKey)) return true;
    // A session key ends here whatever RouteKey answers; it is never offered again as a mode key.
    if (const std::optional<sessionKey> key = SessionKeyOfFltk(flKey)) return RouteKey(keys_, *key);
    return RouteModeKey(keys_, ViewKeyCode(flKey));
}

// While a chooser's name line is open and not yet typed into, typing goes to it at once, and
// Enter with no row of the list chosen (an empty list) answers the name the line offers; Enter
// on a chosen row stays the list's.
bool mainWindow::ChooserKey(int key) {
    if (!prompts_->IsOpen() || prompts_->Typing()) return false;
    if ((key == FL_Enter || key == FL_KP_Enter) && !list_->HasChosenRow())
        return prompts_->AnswerOpenAsItStands();
    return prompts_->TypeIntoOpenInput(key);
}

// While a question waits, keys go to its controls only and clicks outside its window are
// dropped (a right click cancels the input line); a view holding the capture gets every mouse
// event; otherwise the key tables come first.
int mainWindow::Dispatch(int event, Fl_Window* window) {
    if (scriptRunning_ && !scriptEvent_ && IsUserInput(event)) return 1;
    // While a robot walks, Escape stops it and other input waits for its end.
    if (event == FL_KEYBOARD && Fl::event_key() == FL_Escape && walks_.Driver().Stop()) return 1;
    if (walks_.Driver().Running() && !scriptEvent_ && IsUserInput(event)) return 1;
    if (event == FL_KEYBOARD) {
        if (prompts_->HandleWaitingKey(Fl::event_key())) return 1;
        if (ChooserKey(Fl::event_key())) return 1;
        if (prompts_->Waiting() || FocusTakesKeys()) return Fl::handle_(event, window);
        if (const std::optional<sessionKey> key = SessionKeyOfFltk(Fl::event_key()))
            services_.recording.Key(*key);
        if (RouteFltkKey(Fl::event_key())) return 1;
        return Fl::handle_(event, window);
    }
    if (prompts_->Waiting() && IsMouseEvent(event) && event != FL_MOVE) {
        if (event == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE) {
            prompts_->CancelInput();
            return 1;
        }
        Fl_Widget* w = prompts_->WaitingWidget();
        if (window != this || !w || !Fl::event_inside(w)) return 1;
        return Fl::handle_(event, window);
    }
    if (captureView_ >= 0 && IsMouseEvent(event)) {
        glView& gl = views_[captureView_]->Gl();
        if (window != &gl && gl.shown()) {
            Fl::e_x = Fl::event_x_root() - gl.x_root();
            Fl::e_y = Fl::event_y_root() - gl.y_root();
            return gl.handle(event);
        }
    }
    return Fl::handle_(event, window);
}

// --- session scripts ---

bool mainWindow::PressPanelPath(const std::string& path) {
    const buttonRef ref = tree_.FindButtonByPath(path);
    if (!ref) return false;
    // False means only that no button has this path. When GoTo refuses the panel, the path still
    // counts as found, but nothing is pressed.
    if (!navigator_->GoTo(*ref.panel)) return true;
    column_->SetPressedButton(ref.index);
    navigator_->PressButton(*ref.panel, ref.index);
    return true;
}

// Undo and Redo have no key of their own to press: they go to the history at once.
void mainWindow::ScriptKey(sessionKey key) {
    if (key == sessionKey::undo || key == sessionKey::redo) {
        RouteKey(keys_, key);
        return;
    }
    const int flKey = FltkKeyOf(key);
    scriptKeyText_[0] = flKey == FL_Escape ? '\033' : flKey == FL_Enter ? '\r' : '\0';
    scriptKeyText_[1] = '\0';
    Fl::e_number = FL_KEYBOARD;
    Fl::e_keysym = flKey;
    Fl::e_text = scriptKeyText_;
    Fl::e_length = scriptKeyText_[0] ? 1 : 0;
    Fl::e_state = 0;
    scriptEvent_ = true;
    Dispatch(FL_KEYBOARD, this);
    scriptEvent_ = false;
}

// --- pointer services of the mouse modes ---

void mainWindow::MovePointerToCentre(int view) {
    glView& gl = views_[view]->Gl();
    MovePointerTo(view, gl.w() / 2, gl.h() / 2);
}

void mainWindow::MovePointerTo(int view, int x, int y) {
    glView& gl = views_[view]->Gl();
    if (gl.shown()) services_.pointer.Move(gl.x_root() + x, gl.y_root() + y);
}

void mainWindow::CaptureMouse(int view) { captureView_ = view; }
// -1 means no capture, which is why Dispatch tests for 0 or more.
void mainWindow::ReleaseCapture() { captureView_ = -1; }

void mainWindow::ConfineToView(int view) {
    glView& gl = views_[view]->Gl();
    services_.pointer.Confine(&gl, 0, 0, gl.w(), gl.h());
}

void mainWindow::ReleaseConfinement() { services_.pointer.Release(); }

// --- closing ---

void mainWindow::OnClose(Fl_Widget* w, void*) {
    auto* self = static_cast<mainWindow*>(w);
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    if (self->prompts_->Waiting() || self->scriptRunning_) return;
    self->services_.recording.Quit();
    // Escape takes back the wish to close: the exit question answered NO.
    self->prompts_->SetQuestionsCancellable(true);
    const bool mayExit = MayExit(self->area_.world.CountShapes() > 0);
    self->prompts_->SetQuestionsCancellable(false);
    if (!mayExit) return;
    self->hide();
}

}  // namespace tarn
