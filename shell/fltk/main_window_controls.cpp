// The fixed controls' widgets and what the main window binds to them: the push buttons press
// their controls through the program's session (which binds their commands, the About box's
// among them), the three camera scroll bars move the active view's camera; and the About box.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "shell/dialogue/dialogue.h"
#include "shell/fltk/fixed_widgets.h"
#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/selection_list.h"

namespace tarn {

// --- status texts on hover ---

void statusHover::Event(Fl_Widget& w, int event) {
    // The outer 4 pixels at the sides and 3 at the top and bottom count as outside, so the text
    // goes before the pointer has left the widget. For one at x 0 and 60 wide, 5 to 55 is inside.
    const bool inside = Fl::event_x() > w.x() + 4 && Fl::event_x() < w.x() + w.w() - 4 &&
                        Fl::event_y() > w.y() + 3 && Fl::event_y() < w.y() + w.h() - 3;
    // shown_ lets the text be set once per visit, although moves keep arriving while the pointer
    // stays inside.
    if ((event == FL_ENTER || event == FL_MOVE) && inside && !shown_) {
        shown_ = true;
        SetStatusText(id_);
    } else if (shown_ && (event == FL_LEAVE || !inside)) {
        // Only a hover that showed its text clears it, so a widget merely brushed at its margin
        // leaves the status line alone.
        shown_ = false;
        SetStatusText(-1);
    }
}

// FLTK keeps the label pointer without copying the text, so button.label must outlive the widget.
statusButton::statusButton(int x, int y, int w, int h, const fixedButton& button)
    : Fl_Button(x, y, w, h, button.label), id_(button.id), hover_(button.id) {
    labelfont(kSansBoldFont);
    labelsize(kButtonFontSize);
    visible_focus(0);
}

int statusButton::handle(int event) {
    // Returning 1 claims the pointer: FLTK sends the moves and the leave to a widget that accepted
    // the enter, and the hover text depends on them.
    if (event == FL_ENTER || event == FL_MOVE || event == FL_LEAVE) {
        hover_.Event(*this, event);
        Fl_Button::handle(event);
        return 1;
    }
    // Fl_Button would react to any mouse button; claiming the others here keeps the command on the
    // left one.
    if ((event == FL_PUSH || event == FL_RELEASE) && Fl::event_button() != FL_LEFT_MOUSE) return 1;
    return Fl_Button::handle(event);
}

// --- scroll bars ---

stepScrollbar::stepScrollbar(int x, int y, int w, int h, const scrollBar& bar)
    : Fl_Scrollbar(x, y, w, h), bar_(bar), position_(bar.start), hover_(bar.id) {
    type(bar.vertical ? FL_VERTICAL : FL_HORIZONTAL);
    bounds(bar.minimum, bar.maximum);
    slider_size(0.08);
    linesize(1);
    // The starting value is set directly, so no step reaches a camera while the bar is being
    // built.
    Fl_Scrollbar::value(position_);
    visible_focus(0);
    callback(OnChange);
    when(FL_WHEN_CHANGED);
}

// Moves the thumb without calling onStep, so the camera is not turned by it. position_ must go
// back too, as the next step is reckoned from it.
void stepScrollbar::Reset() {
    position_ = bar_.start;
    Fl_Scrollbar::value(position_);
    redraw();
}

// The arrow under (ex, ey), or press::pending for the trough and the thumb.
stepScrollbar::press stepScrollbar::ArrowAt(int ex, int ey) const {
    if (bar_.vertical) {
        // An arrow is a square as long as the bar is wide, or half the bar when two squares do not
        // fit. A bar 18 wide and 200 high has arrows of 18; one 18 wide and 33 high has arrows of
        // 16, with a single row left between them.
        const int arrow = h() < 2 * w() ? h() / 2 : w();
        if (ey < y() + arrow) return press::lineLess;
        if (ey >= y() + h() - arrow) return press::lineMore;
    } else {
        const int arrow = w() < 2 * h() ? w() / 2 : h();
        if (ex < x() + arrow) return press::lineLess;
        if (ex >= x() + w() - arrow) return press::lineMore;
    }
    return press::pending;
}

// A press in the trough that moves the thumb at once is a page step; one that does not is
// the start of a drag.
int stepScrollbar::handle(int event) {
    if (event == FL_ENTER || event == FL_MOVE || event == FL_LEAVE) {
        hover_.Event(*this, event);
        Fl_Scrollbar::handle(event);
        return 1;
    }
    if (ArrowsOnly()) return HandleArrowsOnly(event);
    if (event == FL_PUSH) {
        if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
        // press_ must be set before the base class sees the push, because FLTK can run the
        // callback inside that call and Changed reads press_ to choose the action. If Changed ran
        // for a pending press it has made it a page by the time the call returns; what is still
        // pending becomes a drag.
        press_ = ArrowAt(Fl::event_x(), Fl::event_y());
        const int r = Fl_Scrollbar::handle(event);
        if (press_ == press::pending) press_ = press::drag;
        return r;
    }
    const int r = Fl_Scrollbar::handle(event);
    if (event == FL_RELEASE) {
        press_ = press::none;
        // After the release the thumb is put where position_ says, wherever the mouse left it.
        Fl_Scrollbar::value(position_);
    }
    return r;
}

int stepScrollbar::HandleArrowsOnly(int event) {
    if (event == FL_PUSH) {
        if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
        press_ = ArrowAt(Fl::event_x(), Fl::event_y());
        Step(press_ == press::lineLess ? scrollAction::lineLess : scrollAction::lineMore);
        // The press has stepped once already; the first repeat comes after 0.4 seconds and the
        // next ones every 0.05, about 20 a second.
        Fl::add_timeout(0.4, OnRepeat, this);
        redraw();
        return 1;
    }
    if (event == FL_RELEASE) {
        // The timeout holds a bare pointer to this bar and would go on stepping after the release.
        Fl::remove_timeout(OnRepeat, this);
        press_ = press::none;
        redraw();
        return 1;
    }
    return event == FL_DRAG ? 1 : 0;
}

void stepScrollbar::OnRepeat(void* data) {
    auto* self = static_cast<stepScrollbar*>(data);
    // Returning without asking for another timeout ends the chain of repeats.
    if (self->press_ != press::lineLess && self->press_ != press::lineMore) return;
    self->Step(self->press_ == press::lineLess ? scrollAction::lineLess : scrollAction::lineMore);
    Fl::repeat_timeout(0.05, OnRepeat, data);
}

void stepScrollbar::Step(scrollAction action) {
    // There is no thumb to drag here, so the current position is passed both as the old and as the
    // new one.
    const int step = ScrollStep(bar_, action, position_, position_);
    if (step == 0) return;
    // std::clamp needs minimum to be no greater than maximum. onStep gets the step as ScrollStep
    // gave it, not the clamped difference.
    position_ = std::clamp(position_ + step, bar_.minimum, bar_.maximum);
    Fl_Scrollbar::value(position_);
    if (onStep) onStep(step);
}

void stepScrollbar::draw() {
    if (!ArrowsOnly()) return Fl_Scrollbar::draw();
    const bool vertical = bar_.vertical;
    // Integer halves: at a height of 33 each box is 16 high and the lower one starts at 17, which
    // matches the areas ArrowAt tests.
    const int half = (vertical ? h() : w()) / 2;
    const int ax = x(), ay = y(), aw = vertical ? w() : half, ah = vertical ? half : h();
    const int bx = vertical ? x() : x() + w() - half, by = vertical ? y() + h() - half : y();
    draw_box(press_ == press::lineLess ? FL_DOWN_BOX : FL_UP_BOX, ax, ay, aw, ah, color());
    draw_box(press_ == press::lineMore ? FL_DOWN_BOX : FL_UP_BOX, bx, by, aw, ah, color());
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    // The digit in an FLTK symbol turns it as on a number pad: 8 up, 2 down, 4 left, 6 right.
    fl_draw_symbol(vertical ? "@8>" : "@4>", ax + 3, ay + 3, aw - 6, ah - 6, labelcolor());
    fl_draw_symbol(vertical ? "@2>" : "@6>", bx + 3, by + 3, aw - 6, ah - 6, labelcolor());
}

void stepScrollbar::OnChange(Fl_Widget* w, void*) { static_cast<stepScrollbar*>(w)->Changed(); }

// Runs after FLTK has moved the thumb. value() is where FLTK put it and position_ where the last
// step left it; ScrollStep turns the two and the kind of press into the step for onStep.
void stepScrollbar::Changed() {
    scrollAction action = scrollAction::endDrag;
    switch (press_) {
        case press::lineLess:
            action = scrollAction::lineLess;
            break;
        case press::lineMore:
            action = scrollAction::lineMore;
            break;
        case press::pending:
            // The first change of a press in the trough marks it as a page, so handle does not
            // take it for a drag and later repeats stay pages. pageLess is passed for both
            // directions; only the two positions tell them apart.
            press_ = press::page;
            action = scrollAction::pageLess;
            break;
        case press::page:
            action = scrollAction::pageLess;
            break;
        case press::drag:
            action = scrollAction::drag;
            break;
        case press::none:
            break;
    }
    const int step = ScrollStep(bar_, action, position_, static_cast<int>(value()));
    if (step != 0) {
        position_ = std::clamp(position_ + step, bar_.minimum, bar_.maximum);
        if (onStep) onStep(step);
    }
    // The thumb is set even when the step is 0, so it never stays at a value that was not taken
    // over. If FLTK moves it from 50 to 51 and the step is 5, it ends at 55.
    Fl_Scrollbar::value(position_);
}

// --- bindings ---

namespace {

// Strips blanks at both ends: "  AB " has its first letter at 2 and its last at 3, which gives
// "AB". A label of blanks alone gives an empty string; null is not allowed.
std::string TrimmedLabel(const char* label) {
    std::string text = label;
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void mainWindow::BindControls() {
    const auto run = [](Fl_Widget* w, void* data) {
        auto* self = static_cast<mainWindow*>(data);
        const int id = static_cast<statusButton*>(w)->Id();
        const auto run = [self](const fixedButton& b) {
            const std::string label = TrimmedLabel(b.label);
            self->services_.recording.Press(label);
            if (self->fixedPress_) self->fixedPress_(label);
        };
        for (const auto* table : {kObjectStripButtons, kViewControlButtons})
            for (int i = 0; i < 3; ++i)
                if (table[i].id == id) return run(table[i]);
        for (const fixedButton& b : kCommandBarButtons)
            if (b.id == id) return run(b);
    };
    for (statusButton* b : stripButtons_) b->callback(run, this);
    for (statusButton* b : controlButtons_) b->callback(run, this);
    for (statusButton* b : barButtons_) b->callback(run, this);

    zoomBar_->onStep = [this](int s) { area_.ActiveView().ZoomView(s); };
    vSpinBar_->onStep = [this](int s) { area_.ActiveView().SpinView(0, s); };
    hSpinBar_->onStep = [this](int s) { area_.ActiveView().SpinView(s, 0); };

    area_.world.SetTimerPort(&timer_);
    area_.world.SetCurrentObjectField([this](const std::string& name) { SetObjectName(name); });
}

void mainWindow::ResetCameraControls() {
    zoomBar_->Reset();
    vSpinBar_->Reset();
    hSpinBar_->Reset();
}

// --- the About box ---

namespace {

// The program icon: a small tarn (a lake between two hills).
class programIcon final : public Fl_Widget {
public:
    programIcon(int x, int y) : Fl_Widget(x, y, 32, 32) {}
    void draw() override {
        // Painted back to front: the second hill covers the foot of the first, and the lake covers
        // the base of both.
        fl_color(fl_rgb_color(90, 140, 90));
        fl_polygon(x(), y() + 24, x() + 12, y() + 6, x() + 22, y() + 24);
        fl_color(fl_rgb_color(70, 110, 70));
        fl_polygon(x() + 12, y() + 24, x() + 22, y() + 10, x() + 32, y() + 24);
        fl_color(fl_rgb_color(40, 90, 170));
        fl_pie(x() + 4, y() + 20, 24, 10, 0, 360);
    }
};

}  // namespace

void mainWindow::ShowAbout(const std::string& text) {
    // A script reads the box's text as it reads a message.
    if (scriptRunning_) DialoguePort().ShowMessage(text);
    Fl_Window box(280, 110, kAboutTitle);
    new programIcon(16, 16);
    auto* label = new Fl_Box(60, 20, 200, 24, text.c_str());
    label->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    label->labelfont(kSansBoldFont);
    label->labelsize(kButtonFontSize);
    auto* ok = new Fl_Button(110, 70, 60, 24, "OK");
    ok->labelsize(kButtonFontSize);
    ok->callback([](Fl_Widget* b, void*) { b->window()->hide(); });
    box.end();
    box.position(x() + (w() - box.w()) / 2, y() + (h() - box.h()) / 2);
    box.set_modal();
    box.show();
    // A script cannot click "OK": the box closes itself after a while.
    for (int ticks = 0; box.shown() && shown(); ++ticks) {
        Fl::wait(0.1);
        if (scriptRunning_ && ticks >= 15) box.hide();
    }
}

}  // namespace tarn
