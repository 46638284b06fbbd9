// The main window "Tarn": the menu column on the right, the object strip at the top, the view
// controls and the view area in the middle, the command bar, the prompt area and the status bar
// at the bottom, and the hidden selection list over the menu column.
//
// The window owns its widgets; the command tree and the view area (with its world) belong to
// the caller and must outlive it. Clicks on panel items go to the panelNavigator, fixed buttons
// run their commandId through the command table, keys of the "main" table move the active
// view's camera, Escape goes back one panel, and closing asks first when the world holds
// objects.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <functional>
#include <memory>
#include <string>

#include "display/view_area.h"
#include "shell/fltk/fltk_timer.h"
#include "shell/fltk/view_events.h"
#include "shell/fltk/view_window.h"
#include "shell/fltk/window_services.h"
#include "shell/menu_panel.h"
#include "shell/panel_navigator.h"
#include "shell/session_keys.h"

namespace tarn {

class menuColumn;
class promptWindows;
class selectionList;
class statusButton;
class stepScrollbar;

class mainWindow final : public Fl_Double_Window, public viewAreaPort, public pointerPort {
public:
    // tree must be built (BuildCommandTree); area's views get this window's view windows.
    mainWindow(commandTree& tree, viewArea& area);
    ~mainWindow() override;

    // Shows the window over the screen's work area, lays it out, shows MAIN and puts the
    // pointer on its first item.
    void ShowMaximised();
    // Whether the views could make GL contexts (valid after the window has been drawn).
    bool GlUsable() const;
    // Serves events until the active view has been drawn once (its OpenGL context made or
    // refused), for at most limit seconds; false when it was not drawn in that time.
    bool WaitUntilDrawn(double limit);

    panelNavigator& Navigator() { return *navigator_; }
    promptWindows& Prompts() { return *prompts_; }
    selectionList& List() { return *list_; }
    // The runner of the robots' walks from the event loop.
    fltkWalkRunner& Walks() { return walks_; }
    viewWindow& ViewWindow(int i) { return *views_[i]; }
    fltkTimer& Timer() { return timer_; }
    // The font measures, the pointer control and the session recording of the window and its
    // widgets.
    windowServices& Services() { return services_; }
    const std::string& StatusLine() const { return statusText_; }
    const Fl_Group& ViewGroup() const { return *viewGroup_; }

    // --- session scripts ---
    // Presses the panel button at path (commandTree::FindButtonByPath) as a click on it does;
    // false when there is none.
    bool PressPanelPath(const std::string& path);
    // While a script runs, the user's mouse and keys are ignored, the close button does
    // nothing and the About box closes by itself.
    void SetScriptRunning(bool running) { scriptRunning_ = running; }
    bool ScriptRunning() const { return scriptRunning_; }
    // A key of a script, routed as a key the user presses (Undo and Redo as Ctrl+Z and Ctrl+Y).
    void ScriptKey(sessionKey key);
    // Where the keys go (the session's targets); Ctrl+Z goes to undo, Ctrl+Shift+Z and Ctrl+Y
    // to redo, and Ctrl+Q closes the window through its exit question. At start, and after
    // SetKeys(AreaKeyTargets(...)), keys only go back a panel and move the camera.
    void SetKeys(keyTargets keys);
    // What a click on a fixed control runs: the program's session presses the control by its
    // label (null: the click does nothing).
    void SetFixedControlPress(std::function<bool(const std::string& label)> press);

    // The renderer's drawing of a view's world, and the 2-D overlay drawn over it.
    void SetSceneDrawing(sceneDrawing scene, overlayDrawing overlay);
    // The mouse modes' receiver of view events (null: views only activate on click).
    void SetViewEventSink(viewEventSink* sink);
    // The views' 2-D overlays for the mouse modes (crosses, rubber bands); what is drawn on
    // them shows with the next repaint, which drawing asks for by itself.
    overlayAccess Overlays();

    void SetStatusLine(const std::string& text);
    void SetObjectName(const std::string& name);
    // Shows at most 36 characters of text in the current frame's box.
    void SetFrameText(const std::string& text);
    // The About box with the program's icon, text and an OK button, waiting for OK. While a
    // script runs it closes itself, and its text is also the script's message (the text a
    // host without the box shows).
    void ShowAbout(const std::string& text);

    // --- Fl_Window ---
    void resize(int x, int y, int w, int h) override;

    // --- viewAreaPort ---
    void RepaintNow() override;
    void ResetCameraControls() override;

    // --- pointerPort ---
    void MovePointerToCentre(int view) override;
    void MovePointerTo(int view, int x, int y) override;
    void CaptureMouse(int view) override;
    void ReleaseCapture() override;
    void ConfineToView(int view) override;
    void ReleaseConfinement() override;

    // The event filter in front of every window: keys of the tables, and the mouse while a
    // question waits or a view holds the capture.
    int Dispatch(int event, Fl_Window* window);

private:
    void BuildObjectStrip();
    void BuildViewControls();
    void BuildCommandBar();
    void BuildViewArea();
    void BuildPromptArea();
    void BindControls();
    void LayOut();
    void LayOutObjectStrip(int x, int y, int w);
    void LayOutViewControls(int x, int y, int w, int h);
    void LayOutCommandBar(int x, int y, int w);
    bool RouteFltkKey(int flKey);
    bool ChooserKey(int flKey);
    // The Ctrl keys of undo, redo and quit; whether key was one.
    bool RouteCtrlKey(int key);
    bool FocusTakesKeys() const;
    static void OnClose(Fl_Widget* w, void*);

    commandTree& tree_;
    viewArea& area_;
    windowServices services_;
    std::unique_ptr<panelNavigator> navigator_;
    menuColumn* column_ = nullptr;
    Fl_Group* objectStrip_ = nullptr;
    statusButton* stripButtons_[3] = {};
    Fl_Box* objectName_ = nullptr;
    Fl_Box* frameText_ = nullptr;
    Fl_Group* viewControls_ = nullptr;
    statusButton* controlButtons_[3] = {};
    stepScrollbar* zoomBar_ = nullptr;
    stepScrollbar* vSpinBar_ = nullptr;
    Fl_Group* viewGroup_ = nullptr;
    viewWindow* views_[2] = {};
    Fl_Group* commandBar_ = nullptr;
    statusButton* barButtons_[7] = {};
    stepScrollbar* hSpinBar_ = nullptr;
    Fl_Group* promptArea_ = nullptr;
    std::unique_ptr<promptWindows> prompts_;
    Fl_Box* statusBar_ = nullptr;
    selectionList* list_ = nullptr;
    fltkTimer timer_;
    fltkWalkRunner walks_;  // a robot's walk runs from the event loop
    std::string statusText_, objectText_, frameTextShown_;
    int captureView_ = -1;
    viewEventSink* sink_ = nullptr;
    bool scriptRunning_ = false;
    bool scriptEvent_ = false;
    // The text of a script's key event, which FLTK reads while the event is handled.
    char scriptKeyText_[2] = {};
    keyTargets keys_;
    std::function<bool(const std::string&)> fixedPress_;
};

}  // namespace tarn
