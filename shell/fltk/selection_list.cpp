#include "shell/fltk/selection_list.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cctype>

#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/menu_column.h"
#include "shell/fltk/window_services.h"

namespace tarn {

namespace {

constexpr int kVisibleRows = 10;

}  // namespace

// Neither less nor greater means the texts differ at most in case, and then the exact bytes
// decide. So "apple" comes before "Bolt", while "Bolt" comes before "bolt" because B is 66 and b
// is 98. The characters pass as unsigned char since std::tolower is undefined for other negative
// values.
bool ListOrder(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    const bool greater = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    if (less || greater) return less;
    return a < b;
}

int listBrowser::handle(int event) {
    switch (event) {
        case FL_PUSH:
            if (Fl::event_button() == FL_RIGHT_MOUSE) {
                if (onAnswer) onAnswer(false);
                return 1;
            }
            if (Fl::event_clicks() > 0) {
                // The base class handles the press first, so that value() is the row under the
                // pointer when the answer is given.
                const int r = Fl_Hold_Browser::handle(event);
                if (value() > 0 && onAnswer) onAnswer(true);
                return r;
            }
            return Fl_Hold_Browser::handle(event);
        case FL_KEYBOARD:
            if (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) {
                // Enter without a selected row, as in an empty list, counts as a dismissal.
                if (onAnswer) onAnswer(value() > 0);
                return 1;
            }
            if (Fl::event_key() == FL_Escape) {
                if (onAnswer) onAnswer(false);
                return 1;
            }
            return Fl_Hold_Browser::handle(event);
        default:
            return Fl_Hold_Browser::handle(event);
    }
}

selectionList::selectionList(menuColumn& column)
    : Fl_Group(column.x(), column.y(), column.w(), 100), column_(column) {
    box(FL_BORDER_BOX);
    color(FL_BACKGROUND_COLOR);
    title_ = new Fl_Box(FL_FLAT_BOX, x() + 2, y() + 2, w() - 4, 16, nullptr);
    title_->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    title_->labelfont(kSansBoldFont);
    title_->labelsize(kButtonFontSize);
    browser_ = new listBrowser(x() + 2, y() + 20, w() - 4, 60);
    browser_->textfont(kSansFont);
    browser_->textsize(kButtonFontSize);
    browser_->onAnswer = [this](bool chosen) { Answer(chosen); };
    end();
    resizable(nullptr);
    hide();
}

// Over the menu column, one pixel below the panel button the command came from (or one
// button below the column's top).
void selectionList::Place() {
    // With buttons 20 high and button 2 pressed, the list starts 61 pixels below the column's top;
    // with none pressed (negative), 21. Its height is 10 * 20 + 20 + 10 = 230, of which the
    // browser gets 204, enough for ten rows of 20.
    const int row = column_.ButtonHeight();
    const int pressed = column_.PressedButton();
    const int top = column_.y() + (pressed >= 0 ? row * (pressed + 1) + 1 : row + 1);
    const int left = column_.x() + 2, width = column_.w() - 3;
    const int height = kVisibleRows * row + row + 10;
    resize(left, top, width, height);
    title_->resize(left + 2, top + 2, width - 4, row);
    browser_->resize(left + 2, top + row + 4, width - 4, height - row - 6);
}

std::vector<std::string> selectionList::Rows() const {
    std::vector<std::string> rows;
    // FLTK browser lines are numbered from 1, and value() is 0 when none is selected.
    for (int i = 1; i <= browser_->size(); ++i) rows.emplace_back(browser_->text(i));
    return rows;
}

void selectionList::Open(const std::string& title, const itemSource& items, answerFn answer,
                         bool movePointer) {
    std::vector<std::string> rows;
    for (int i = 0; items; ++i) {
        const char* text = items(i);
        if (!text) break;
        rows.emplace_back(text);
    }
    std::stable_sort(rows.begin(), rows.end(), ListOrder);
    browser_->clear();
    // "@" starts a format in an FLTK browser line; none is wanted.
    browser_->format_char(0);
    for (const std::string& r : rows) browser_->add(r.c_str());
    if (!rows.empty()) browser_->value(1);
    titleText_ = title;
    title_->label(titleText_.c_str());
    answer_ = std::move(answer);
    Place();
    show();
    redraw();
    Fl::focus(browser_);
    if (visibility_) visibility_(true);
    if (movePointer && window() && window()->shown())
        column_.Services().pointer.Move(window()->x_root() + x() + w() / 4,
                                        window()->y_root() + y() + column_.ButtonHeight() + 8);
}

bool selectionList::Choose(const std::string& name) {
    if (!IsOpen()) return false;
    if (name.empty()) {
        Answer(false);
        return true;
    }
    // Only an exact match counts, and the first one is taken. Without a match the list stays open.
    for (int i = 1; i <= browser_->size(); ++i) {
        if (name != browser_->text(i)) continue;
        browser_->value(i);
        Answer(true);
        return true;
    }
    return false;
}

void selectionList::Answer(bool chosen) {
    std::string text;
    chosen = chosen && browser_->value() > 0;
    if (chosen) text = browser_->text(browser_->value());
    auto answer = std::move(answer_);
    Close();
    column_.Services().recording.Choice(chosen ? text.c_str() : nullptr);
    if (answer) answer(chosen ? text.c_str() : nullptr);
}

// Called on its own, this discards the pending answer function without calling it.
void selectionList::Close() {
    answer_ = nullptr;
    browser_->clear();
    hide();
    if (window()) window()->redraw();
    if (visibility_) visibility_(false);
}

}  // namespace tarn
