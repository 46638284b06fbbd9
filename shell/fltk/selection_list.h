// The pop-up selection list: a bordered window over the menu column with a title line and a
// list of up to 10 visible rows, kept sorted alphabetically. A double click or Enter on a row
// answers with its text; Escape or a right click answers none. This is the choosers'
// selectionListPort.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>

#include <functional>
#include <string>
#include <vector>

#include "shell/selection_list_port.h"

namespace tarn {

class menuColumn;

class listBrowser final : public Fl_Hold_Browser {
public:
    listBrowser(int x, int y, int w, int h) : Fl_Hold_Browser(x, y, w, h) {}
    std::function<void(bool chosen)> onAnswer;
    int handle(int event) override;
};

class selectionList final : public Fl_Group, public selectionListPort {
public:
    // Built inside the current group; hidden. column gives the placement.
    selectionList(menuColumn& column);

    // Told when the list shows or hides (the panels ignore Escape while it shows).
    void SetVisibilityListener(std::function<void(bool)> listener) {
        visibility_ = std::move(listener);
    }
    // The rows in the order shown.
    std::vector<std::string> Rows() const;
    // Answers with row name as a double click on it does (empty: dismissed, as Escape does).
    // False when the list is not open or has no such row.
    bool Choose(const std::string& name);

    // --- selectionListPort ---
    void Open(const std::string& title, const itemSource& items, answerFn answer,
              bool movePointer) override;
    void Close() override;
    bool IsOpen() const override { return visible() != 0; }
    // Whether the open list has a row chosen (the first is, unless the list is empty).
    bool HasChosenRow() const { return IsOpen() && browser_->value() > 0; }

private:
    void Place();
    void Answer(bool chosen);

    menuColumn& column_;
    Fl_Box* title_;
    listBrowser* browser_;
    std::string titleText_;
    answerFn answer_;
    std::function<void(bool)> visibility_;
};

// Alphabetical order of the list: letter case ignored first, then the exact text.
bool ListOrder(const std::string& a, const std::string& b);

}  // namespace tarn
