// The fixed controls' widgets: push buttons and scroll bars that show their status text while
// the pointer is well inside them (more than 4 pixels horizontally and 3 vertically) and text
// 259 when it leaves. A scroll bar reports its steps by the scroll-step rule: line arrows one
// step, dragging the thumb the distance dragged, page clicks nothing; after a step the thumb
// stands at the old position plus the step.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Scrollbar.H>

#include <functional>

#include "shell/fixed_controls.h"

namespace tarn {

// Tracks whether the pointer is inside a widget's status rectangle.
class statusHover {
public:
    explicit statusHover(int id) : id_(id) {}
    void Event(Fl_Widget& w, int event);

private:
    int id_;
    bool shown_ = false;
};

class statusButton final : public Fl_Button {
public:
    statusButton(int x, int y, int w, int h, const fixedButton& button);
    int handle(int event) override;
    int Id() const { return id_; }

private:
    int id_;
    statusHover hover_;
};

class stepScrollbar final : public Fl_Scrollbar {
public:
    stepScrollbar(int x, int y, int w, int h, const scrollBar& bar);
    // Called with each non-zero step.
    std::function<void(int step)> onStep;
    // Puts the thumb back to the bar's start.
    void Reset();
    int Position() const { return position_; }
    int handle(int event) override;
    void draw() override;

private:
    // Too short for a thumb: only the two arrow buttons, stepping while held.
    bool ArrowsOnly() const { return bar_.vertical ? h() < 3 * w() : w() < 3 * h(); }
    int HandleArrowsOnly(int event);
    static void OnRepeat(void* data);
    void Step(scrollAction action);
    enum class press { none, lineLess, lineMore, pending, page, drag };
    static void OnChange(Fl_Widget* w, void*);
    void Changed();
    press ArrowAt(int ex, int ey) const;

    scrollBar bar_;
    int position_;
    press press_ = press::none;
    statusHover hover_;
};

}  // namespace tarn
