// The window-side ports of the program when it runs without a display. The selection list and
// the modeless input line keep what the choosers opened until a session script answers them
// (`choose` and `answer` lines); the pointer and the menu panels show nothing; the view area's
// immediate repaint draws the shown views into their offscreen contexts.
#pragma once

#include <string>
#include <vector>

#include "display/view_area.h"
#include "shell/chooser_ports.h"
#include "shell/panel_navigator.h"
#include "shell/session_script.h"

namespace tarn {

// The selection list: its rows kept in the order given (the choosers sort them).
class headlessList final : public selectionListPort {
public:
    explicit headlessList(panelNavigator& navigator) : navigator_(navigator) {}

    void Open(const std::string& title, const itemSource& items, answerFn answer,
              bool movePointer) override;
    void Close() override;
    bool IsOpen() const override { return open_; }

    // Answers with the row name (empty: dismissed, as Escape does). False when no list is open
    // or it has no such row; the list then stays as it is.
    bool Choose(const std::string& name);
    const std::string& Title() const { return title_; }
    const std::vector<std::string>& Rows() const { return rows_; }

private:
    panelNavigator& navigator_;
    bool open_ = false;
    std::string title_;
    std::vector<std::string> rows_;
    answerFn answer_;
};

// The input line beside the list: answered with the text of an `answer` line, its default, an
// empty line, or cancelled.
class headlessInput final : public modelessInputPort {
public:
    void Open(const std::string& prompt, const std::string& defaultText, answerFn answer) override;
    void Close() override;
    bool IsOpen() const override { return open_; }

    // verb is answer, keepDefault, answerEmpty or cancel; false when the line is not open.
    bool Answer(sessionVerb verb, const std::string& text);
    const std::string& Prompt() const { return prompt_; }

private:
    bool open_ = false;
    std::string prompt_;
    std::string default_;
    answerFn answer_;
};

// No pointer to move, capture or confine.
class noPointer final : public pointerPort {
public:
    void MovePointerToCentre(int) override {}
    void MovePointerTo(int, int, int) override {}
    void CaptureMouse(int) override {}
    void ReleaseCapture() override {}
    void ConfineToView(int) override {}
    void ReleaseConfinement() override {}
};

// No panels on screen: the navigator's current panel is the only state.
class noPanels final : public panelPort {
public:
    void HidePanel(const menuPanel&) override {}
    void ShowPanel(const menuPanel&) override {}
    void MovePointerToFirstItem(const menuPanel&) override {}
};

// Repainting the area draws its shown views at once; there are no camera controls to reset.
class headlessAreaPort final : public viewAreaPort {
public:
    explicit headlessAreaPort(viewArea& area) : area_(area) {}
    void RepaintNow() override { area_.Refresh(); }
    void ResetCameraControls() override {}

private:
    viewArea& area_;
};

}  // namespace tarn
