#include "shell/fltk/menu_column.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include "shell/fltk/window_services.h"

namespace tarn {

// One panel: its buttons stacked from the top; a right click below them goes back.
class panelGroup final : public Fl_Group {
public:
    panelGroup(int x, int y, int w, int h, menuPanel& panel, menuColumn& column)
        : Fl_Group(x, y, w, h), panel_(panel), column_(column) {
        box(FL_FLAT_BOX);
        color(FL_BACKGROUND_COLOR);
        const int bh = column.ButtonHeight();
        for (size_t i = 0; i < panel.buttons.size(); ++i) {
            const menuButton& b = panel.buttons[i];
            auto* button = new Fl_Button(x, y + static_cast<int>(i) * bh, w, bh, b.label.c_str());
            button->labelfont(b.header ? kSansBoldFont : kSansFont);
            button->labelsize(kButtonFontSize);
            button->visible_focus(0);
            // The index travels in the callback's data pointer, and OnButton turns it back into a
            // number.
            button->callback(OnButton, reinterpret_cast<void*>(i));
        }
        end();
        resizable(nullptr);
    }

    int handle(int event) override {
        if (event == FL_PUSH && Fl::event_button() == FL_RIGHT_MOUSE) {
            const int below =
                y() + static_cast<int>(panel_.buttons.size()) * column_.ButtonHeight();
            if (Fl::event_y() >= below && column_.Navigator()) {
                // A script has no right click on a panel: it goes back as Escape does.
                column_.Services().recording.Key(sessionKey::escape);
                column_.Navigator()->GoBack();
            }
            return 1;
        }
        if ((event == FL_PUSH || event == FL_RELEASE) && Fl::event_button() != FL_LEFT_MOUSE)
            return 1;
        return Fl_Group::handle(event);
    }

    void LayOut(int x, int y, int w) {
        const int bh = column_.ButtonHeight();
        // Children were added in button order, so child i is button i and the stack matches the
        // constructor's.
        for (int i = 0; i < children(); ++i) child(i)->resize(x, y + i * bh, w, bh);
    }

private:
    static void OnButton(Fl_Widget* w, void* data) {
        auto* group = static_cast<panelGroup*>(w->parent());
        const int index = static_cast<int>(reinterpret_cast<intptr_t>(data));
        panelNavigator* navigator = group->column_.Navigator();
        if (!navigator) return;
        group->column_.SetPressedButton(index);
        group->column_.Services().recording.Press(ButtonPath(group->panel_, index));
        navigator->PressButton(group->panel_, index);
    }

    menuPanel& panel_;
    menuColumn& column_;
};

menuColumn::menuColumn(int x, int y, int w, int h, const commandTree& tree,
                       windowServices& services)
    : Fl_Group(x, y, w, h), services_(services) {
    box(FL_FLAT_BOX);
    color(FL_BACKGROUND_COLOR);
    for (menuPanel* p : tree.Panels()) {
        auto* group = new panelGroup(x, y, w, h, *p, *this);
        group->hide();
        groups_[p] = group;
    }
    end();
    resizable(nullptr);
}

int menuColumn::ButtonHeight() const { return services_.measures.buttonHeight; }

void menuColumn::resize(int x, int y, int w, int h) {
    // Bypasses Fl_Group's resize, so only the column's own rectangle changes here and the loop
    // places every panel, hidden ones included.
    Fl_Widget::resize(x, y, w, h);
    for (auto& [panel, group] : groups_) {
        group->resize(x, y, w, h);
        group->LayOut(x, y, w);
    }
}

void menuColumn::HidePanel(const menuPanel& panel) {
    auto it = groups_.find(&panel);
    if (it != groups_.end()) it->second->hide();
}

void menuColumn::ShowPanel(const menuPanel& panel) {
    // The index belonged to the panel shown before, so it is dropped even when the new panel has
    // no group.
    pressedButton_ = -1;
    auto it = groups_.find(&panel);
    if (it == groups_.end()) return;
    it->second->show();
    redraw();
}

void menuColumn::MovePointerToFirstItem(const menuPanel& panel) {
    Fl_Window* win = window();
    if (!win || !win->shown()) return;
    const pointerPosition p = FirstItemPointer(win->x_root() + x(), win->y_root() + y(), w(),
                                               ButtonHeight(), panel.depth);
    services_.pointer.Move(p.x, p.y);
}

}  // namespace tarn
