// What the window layer provides for the choosers: the pop-up selection list of names and the
// modeless input line that the object and file choosers open beside it.
//
// Both return at once and answer later, from the event handler of the key or click that
// answers: the list with the chosen row's text (null for none), the input line with the typed
// text (null when cancelled). A port that answers has already emptied and hidden itself; the
// chooser then closes its other half (the list answered: close the input line, and the other
// way round) and ends the view's mouse mode when it started one. Tests implement both ports
// with scripted answers.
#pragma once

#include <functional>
#include <string>

namespace tarn {

class selectionListPort {
public:
    // The text of item index, or null past the last item.
    using itemSource = std::function<const char*(int index)>;
    // The chosen row's text; null when the list was dismissed (Escape or a right click).
    using answerFn = std::function<void(const char* text)>;

    virtual ~selectionListPort() = default;
    // Fills the list titled title with every item (kept sorted alphabetically), selects the
    // first row and shows it over the menu column below the panel button the command came
    // from. movePointer: the mouse pointer is moved into the list. Opening an open list
    // replaces its rows and its answer function; the old one is never called.
    virtual void Open(const std::string& title, const itemSource& items, answerFn answer,
                      bool movePointer) = 0;
    // Empties and hides the list without answering.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

class modelessInputPort {
public:
    // The typed text; null when the line was cancelled (Escape or a right click).
    using answerFn = std::function<void(const std::string* text)>;

    virtual ~modelessInputPort() = default;
    // Shows the input window with prompt and the default text and returns at once. A left
    // click into its line starts the typing (the editing-the-default rule applies); Enter
    // answers, Escape or a right click cancels. The window hides itself before answering.
    virtual void Open(const std::string& prompt, const std::string& defaultText,
                      answerFn answer) = 0;
    // Hides the input window without answering.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace tarn
