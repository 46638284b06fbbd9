#include "shell/fltk/prompt_windows.h"

#include <FL/Fl.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/window_services.h"

namespace tarn {

namespace {

constexpr int kPromptHeight = 24;

bool IsModifier(int key) {
    switch (key) {
        case FL_Shift_L:
        case FL_Shift_R:
        case FL_Control_L:
        case FL_Control_R:
        case FL_Alt_L:
        case FL_Alt_R:
        case FL_Meta_L:
        case FL_Meta_R:
        case FL_Caps_Lock:
        case FL_Num_Lock:
            return true;
        default:
            return false;
    }
}

// The rule of the first key: it replaces the whole default, unless it edits it.
bool FirstKeyKeepsDefault(int key) {
    return key == FL_BackSpace || key == FL_Home || key == FL_Left || key == FL_KP + '4' ||
           key == FL_KP + '7';
}

void StyleButton(Fl_Button* b) {
    b->labelfont(kSansBoldFont);
    b->labelsize(kButtonFontSize);
    b->visible_focus(0);
}

// Screen position of the centre of widget w.
void CentreOf(Fl_Widget* w, int& x, int& y) {
    Fl_Window* win = w->window();
    x = (win ? win->x_root() : 0) + w->x() + w->w() / 2;
    y = (win ? win->y_root() : 0) + w->y() + w->h() / 2;
}

}  // namespace

// --- promptInput ---

void promptInput::Begin(const std::string& defaultText) {
    // value() alone does not settle where the caret stands, so it is set explicitly; clearing the
    // count makes the next real key subject to the first-key rule.
    value(defaultText.c_str());
    position(size());
    keysTyped_ = 0;
}

int promptInput::handle(int event) {
    switch (event) {
        case FL_KEYBOARD: {
            // Returning 0 leaves the key unused, so FLTK can offer it to other widgets while the
            // modeless line is only displayed.
            if (!taking) return 0;
            const int key = Fl::event_key();
            if (key == FL_Enter || key == FL_KP_Enter) {
                if (onDone) onDone(kAnswered);
                return 1;
            }
            if (key == FL_Escape) {
                if (onDone) onDone(kCancelled);
                return 1;
            }
            // Modifiers are tested first so that they do not use up the rule: Shift followed by a
            // letter still replaces the default. With "12.5" offered, typing 7 clears the line and
            // the base class then inserts "7". Pressing Left first spends the rule, so the
            // following 7 gives "12.75".
            if (!IsModifier(key) && keysTyped_++ == 0 && size() > 0 && !FirstKeyKeepsDefault(key))
                value("");
            return Fl_Input::handle(event);
        }
        case FL_PUSH:
            if (Fl::event_button() == FL_RIGHT_MOUSE) {
                if (taking && onDone) onDone(kCancelled);
                return 1;
            }
            // The click that starts typing is not passed to Fl_Input, which would move the caret
            // from the end where onClick has put it.
            if (!taking) {
                if (onClick) onClick();
                return 1;
            }
            return Fl_Input::handle(event);
        default:
            return Fl_Input::handle(event);
    }
}

// --- promptButton ---

void promptButton::SetHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    redraw();
}

void promptButton::draw() {
    Fl_Button::draw();
    if (!highlighted_) return;
    fl_color(FL_BLACK);
    fl_rect(x(), y(), w(), h());
}

// --- promptPanel ---

promptPanel::promptPanel(int x, int y, int w, int h, int textHeight)
    : Fl_Group(x, y, w, h), textHeight_(textHeight) {
    box(FL_FLAT_BOX);
    color(FL_BACKGROUND_COLOR);
}

void promptPanel::SetText(const std::string& text) {
    text_ = text;
    redraw();
}

int promptPanel::ControlsX() const { return x() + BoldTextWidth(text_.c_str()) + textHeight_ + 4; }

// The box and the text only when the panel itself is damaged: when only a child changed (a key
// typed into the input line), the child repaints just what changed, and a box painted first
// would wipe the rest of it.
void promptPanel::draw() {
    if (damage() & ~FL_DAMAGE_CHILD) {
        Fl_Group::draw_box();
        fl_font(kSansBoldFont, kButtonFontSize);
        fl_color(FL_BLACK);
        // fl_draw takes the baseline: height minus descent is the ascent, so the top of the text
        // lies 4 pixels below the panel's edge.
        fl_draw(text_.c_str(), x() + 8, y() + 4 + fl_height() - fl_descent());
    }
    draw_children();
}

// --- promptWindows ---

promptWindows::promptWindows(int x, int y, int w,
                             std::function<void(const std::string&)> showStatus,
                             windowServices& services)
    : showStatus_(std::move(showStatus)), services_(services) {
    const int th = TextHeight();
    message_ = new promptPanel(x, y, w, kPromptHeight, th);
    ok_ = new promptButton(x, y, 10, 10, "OK");
    ok_->SetHighlighted(true);
    message_->end();
    question_ = new promptPanel(x, y, w, kPromptHeight, th);
    yes_ = new promptButton(x, y, 10, 10, "YES");
    no_ = new promptButton(x, y, 10, 10, "NO");
    question_->end();
    inputPanel_ = new promptPanel(x, y, w, kPromptHeight, th);
    input_ = new promptInput(x, y, 10, 10);
    inputPanel_->end();
    for (promptButton* b : {ok_, yes_, no_}) StyleButton(b);
    ok_->callback([](Fl_Widget* b, void*) {
        auto* p = static_cast<promptPanel*>(b->parent());
        p->result = kAnswered;
        p->done = true;
    });
    yes_->callback([](Fl_Widget* b, void*) {
        auto* p = static_cast<promptPanel*>(b->parent());
        p->result = kYes;
        p->done = true;
    });
    no_->callback([](Fl_Widget* b, void*) {
        auto* p = static_cast<promptPanel*>(b->parent());
        p->result = kNo;
        p->done = true;
    });
    input_->textfont(kSansFont);
    input_->textsize(kButtonFontSize + 1);
    input_->onClick = [this] { StartModelessTyping(); };
    for (promptPanel* p : {message_, question_, inputPanel_}) {
        p->resizable(nullptr);
        p->hide();
    }
}

int promptWindows::TextHeight() const { return services_.measures.boldTextHeight; }

// Children hold window coordinates, so each is shifted by the distance its panel moves: from x 0
// to 100, a button at 77 goes to 177. The panel is then moved with Fl_Widget::resize, because
// Fl_Group::resize would shift the children a second time.
void promptWindows::LayOut(int x, int y, int w) {
    for (promptPanel* p : {message_, question_, inputPanel_}) {
        const int dx = x - p->x(), dy = y - p->y();
        for (int i = 0; i < p->children(); ++i) {
            Fl_Widget* c = p->child(i);
            c->resize(c->x() + dx, c->y() + dy, c->w(), c->h());
        }
        p->Fl_Widget::resize(x, y, w, kPromptHeight);
    }
    // Stretches the line so that its right edge meets the panel's new right edge.
    input_->resize(input_->x(), input_->y(), x + w - input_->x(), input_->h());
}

Fl_Widget* promptWindows::WaitingWidget() const {
    if (waiting_) return waiting_;
    return input_->taking ? inputPanel_ : nullptr;
}

// Going through onDone lets one call end either a blocking question or a modeless line, whichever
// has set it.
void promptWindows::CancelInput() {
    if (input_->taking && input_->onDone) input_->onDone(kCancelled);
}

bool promptWindows::HandleWaitingKey(int key) {
    const bool enter = key == FL_Enter || key == FL_KP_Enter || key == ' ';
    if (waiting_ == message_) {
        if (enter || key == FL_Escape) ok_->do_callback();
        return true;
    }
    if (waiting_ != question_) return false;
    // Ctrl+Y and the like are no answers.
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return true;
    if (enter) {
        (yes_->Highlighted() ? yes_ : no_)->do_callback();
    } else if (key == 'y') {
        yes_->do_callback();
    } else if (key == 'n') {
        no_->do_callback();
    } else if (key == FL_Tab || key == FL_Left || key == FL_Right) {
        const bool onYes = yes_->Highlighted();
        yes_->SetHighlighted(!onYes);
        no_->SetHighlighted(onYes);
    } else if (key == FL_Escape && cancellable_) {
        question_->result = kCancelled;
        question_->done = true;
    }
    return true;
}

// The nested loop: every event and timeout is served until the panel is answered, or until
// no window is left to answer it (the program is closing).
int promptWindows::RunUntilDone(promptPanel& panel) {
    // A callback served by Fl::wait may ask another question, so the outer panel is remembered and
    // becomes the waiting one again afterwards.
    promptPanel* outer = waiting_;
    waiting_ = &panel;
    panel.done = false;
    while (!panel.done) {
        if (!Fl::first_window() || !panel.window() || !panel.window()->shown()) {
            panel.result = kCancelled;
            break;
        }
        // The time limit makes the loop wake without events too, so the check for a closed window
        // is repeated.
        Fl::wait(0.1);
    }
    panel.done = false;
    waiting_ = outer;
    return panel.result;
}

void promptWindows::ShowMessage(const std::string& text) {
    Beep();
    if (!CanAnswer()) return;
    int px = 0, py = 0;
    const bool hadPointer = pointerControl::Position(px, py);
    message_->SetText(text);
    const int th = TextHeight();
    fl_font(kSansBoldFont, kButtonFontSize);
    ok_->resize(message_->ControlsX(), message_->y() + 4, BoldTextWidth("OK") + 4, th + 3);
    message_->show();
    Fl::flush();
    int cx = 0, cy = 0;
    CentreOf(ok_, cx, cy);
    services_.pointer.Move(cx, cy);
    services_.pointer.Confine(ok_->window(), ok_->x(), ok_->y(), ok_->w(), ok_->h());
    RunUntilDone(*message_);
    services_.pointer.Release();
    message_->hide();
    if (hadPointer) services_.pointer.Move(px, py);
}

void promptWindows::ShowStatus(const std::string& text) {
    if (showStatus_) showStatus_(text);
}

void promptWindows::Beep() { fl_beep(FL_BEEP_DEFAULT); }

bool promptWindows::CanAnswer() const {
    return Fl::first_window() != nullptr && message_->window() && message_->window()->shown();
}

int promptWindows::AskYesNo(const std::string& text) {
    if (!CanAnswer()) return kNo;
    int px = 0, py = 0;
    const bool hadPointer = pointerControl::Position(px, py);
    question_->SetText(text);
    const int th = TextHeight();
    const int x0 = question_->ControlsX();
    yes_->resize(x0, question_->y() + 2, BoldTextWidth("YES") + 5, th + 4);
    no_->resize(yes_->x() + yes_->w() + 4, yes_->y(), BoldTextWidth("NO") + 5, th + 4);
    // YES, where the pointer goes, is the button Enter presses.
    yes_->SetHighlighted(true);
    no_->SetHighlighted(false);
    question_->show();
    Fl::flush();
    int cx = 0, cy = 0;
    CentreOf(yes_, cx, cy);
    services_.pointer.Move(cx, cy);
    services_.pointer.Confine(yes_->window(), yes_->x(), yes_->y(), no_->x() + no_->w() - yes_->x(),
                              yes_->h());
    const int result = RunUntilDone(*question_);
    services_.pointer.Release();
    question_->hide();
    if (hadPointer) services_.pointer.Move(px, py);
    return result == kYes ? kYes : kNo;
}

void promptWindows::PlaceInput(const std::string& text, const std::string& defaultText) {
    inputPanel_->SetText(text);
    const int x0 = inputPanel_->ControlsX();
    const int right = inputPanel_->x() + inputPanel_->w();
    // The line takes the rest of the panel but at least 20 pixels: in a panel from 0 to 300,
    // controls at 77 leave 223, while controls at 290 give 20 and run past the edge.
    input_->resize(x0, inputPanel_->y() + 3, right - x0 > 20 ? right - x0 : 20, TextHeight() + 3);
    input_->Begin(defaultText);
    inputPanel_->show();
}

int promptWindows::AskLine(const std::string& text, std::string& answer) {
    if (!CanAnswer()) return kCancelled;
    int px = 0, py = 0;
    const bool hadPointer = pointerControl::Position(px, py);
    Fl_Widget* focusBefore = Fl::focus();
    PlaceInput(text, answer);
    input_->onDone = [this](int result) {
        inputPanel_->result = result;
        inputPanel_->done = true;
    };
    input_->taking = true;
    Fl::focus(input_);
    input_->position(input_->size());
    const int result = RunUntilDone(*inputPanel_);
    input_->taking = false;
    if (result == kAnswered) answer = input_->value();
    inputPanel_->hide();
    Fl::focus(focusBefore);
    if (hadPointer) services_.pointer.Move(px, py);
    return result == kAnswered ? kAnswered : kCancelled;
}

int promptWindows::AskColour(const std::string& title, std::uint32_t& rgb) {
    if (!CanAnswer()) return kCancelled;
    // Red sits in the lowest byte: 0xFF8000 unpacks to red 0, green 0x80 and blue 0xFF. Bits above
    // the lowest 24 are dropped when the colour is packed again.
    uchar r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    if (!fl_color_chooser(title.c_str(), r, g, b)) return kCancelled;
    rgb = static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
          static_cast<std::uint32_t>(b) << 16;
    return kAnswered;
}

// --- modeless input ---

void promptWindows::Open(const std::string& prompt, const std::string& defaultText,
                         modelessInputPort::answerFn answer) {
    // The line appears with its default but takes no keys until it is clicked. An earlier answer
    // function still pending is replaced without being called.
    input_->taking = false;
    modelessAnswer_ = std::move(answer);
    modelessDefault_ = defaultText;
    input_->onDone = [this](int result) { FinishModeless(result); };
    PlaceInput(prompt, defaultText);
}

void promptWindows::StartModelessTyping() {
    focusBefore_ = Fl::focus();
    input_->taking = true;
    Fl::focus(input_);
    input_->position(input_->size());
}

bool promptWindows::TypeIntoOpenInput(int key) {
    if (!IsOpen() || input_->taking || !modelessAnswer_) return false;
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return false;
    const auto first = static_cast<unsigned char>(Fl::event_length() > 0 ? Fl::event_text()[0] : 0);
    const bool character = first >= 0x20 && first != 0x7f;
    const bool editing =
        key == FL_BackSpace || key == FL_Delete || key == FL_Left || key == FL_Right;
    if (!character && !editing) return false;
    StartModelessTyping();
    input_->handle(FL_KEYBOARD);
    return true;
}

bool promptWindows::AnswerOpenAsItStands() {
    if (!IsOpen() || !modelessAnswer_) return false;
    FinishModeless(input_->size() > 0 ? kAnswered : kCancelled);
    return true;
}

void promptWindows::FinishModeless(int result) {
    input_->taking = false;
    const std::string text = input_->value();
    inputPanel_->hide();
    Fl::focus(focusBefore_);
    focusBefore_ = nullptr;
    auto answer = std::move(modelessAnswer_);
    modelessAnswer_ = nullptr;
    services_.recording.LineAnswer(result == kAnswered ? &text : nullptr, modelessDefault_);
    if (answer) answer(result == kAnswered ? &text : nullptr);
}

// --- session scripts ---

void promptWindows::ShowNote(const std::string& text) {
    // Uses the message panel without the nested loop, the pointer grab or waiting_, so the rest of
    // the window stays usable. noteShown_ lets HideNote act only after a note.
    message_->SetText(text);
    fl_font(kSansBoldFont, kButtonFontSize);
    ok_->resize(message_->ControlsX(), message_->y() + 4, BoldTextWidth("OK") + 4,
                TextHeight() + 3);
    message_->show();
    noteShown_ = true;
}

void promptWindows::HideNote() {
    if (!noteShown_) return;
    noteShown_ = false;
    message_->hide();
    if (message_->window()) message_->window()->redraw();
}

// Puts the text into the line as if typed, then ends it the same way as the keyboard does, so no
// click is needed beforehand. For cancel the text is left alone, since FinishModeless passes null.
bool promptWindows::AnswerOpen(sessionVerb verb, const std::string& text) {
    if (!IsOpen() || !modelessAnswer_) return false;
    if (verb == sessionVerb::answer) input_->value(text.c_str());
    if (verb == sessionVerb::keepDefault) input_->value(modelessDefault_.c_str());
    if (verb == sessionVerb::answerEmpty) input_->value("");
    FinishModeless(verb == sessionVerb::cancel ? kCancelled : kAnswered);
    return true;
}

// Drops the pending answer function without calling it and records nothing.
void promptWindows::Close() {
    input_->taking = false;
    modelessAnswer_ = nullptr;
    inputPanel_->hide();
}

// AskLine shows this same panel, so visibility alone would not prove a modeless line; a waiting
// question rules it out.
bool promptWindows::IsOpen() const { return inputPanel_->visible() && !waiting_; }

}  // namespace tarn
