// The mouse modes of the two views and the events the window layer feeds them.
//
// A mode is a callback of (event type, pixel) plus the continuations of the service that set it
// up; the services (point picks, point sequences, drags, object choosers) start a mode in the
// active view and return at once, and their answers come later from the event handlers here.
// The window layer calls LeftDown, LeftUp, DoubleClick, Move, RightDown and Key with pixels of
// the view (y downwards); window effects go through a pointerPort, the list and the input
// window through their ports (chooser_ports.h, selection_list_port.h).
//
// Every callback is copied before it runs, so a callback may end its own mode or start another.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/chooser_ports.h"
#include "shell/drag.h"
#include "shell/point_entry.h"

namespace tarn {

class display;
class shape;
class viewArea;
class world;

// The shape under pixel (px, py) of a view, or null; the renderer gives it (colour picking).
using pickShapeHook = std::function<shape*(int view, int px, int py)>;

// Event types given to a mode's callback.
inline constexpr int kMouseClick = 1;   // left button released after a counted press
inline constexpr int kMouseMove = 2;    // only while track-moves is on
inline constexpr int kMouseFinish = 4;  // right button with the left down, or Insert
inline constexpr int kMouseDoubleClick = 8;
inline constexpr int kMouseCancel = 99;  // right button, or Escape

// Codes a one-shot hook receives for the buttons; keys give their key code.
inline constexpr int kHookLeftButton = 1;
inline constexpr int kHookRightButton = 2;
// The key codes the window layer passes to Key.
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyInsert = 0x2D;
inline constexpr int kKeyEnter = 0x0D;

struct mouseMode {
    std::function<void(int type, int px, int py)> callback;
    std::function<void()> continuation;
    std::function<void()> secondContinuation;
    std::function<void(int code)> oneShot;  // takes precedence over everything else
    int statusId = -1;                      // shown on the first move; -1 none
    bool statusShown = false;
    uint8_t endOnClick = 1;
    uint8_t trackMoves = 0;
    uint8_t listShown = 0;
    uint8_t promptShown = 0;
    uint8_t buttonPressed = 0;
    bool captured = false;
};

// How a service starts a mode.
struct modeStart {
    std::function<void(int type, int px, int py)> callback;
    int statusId = -1;
    bool endOnClick = true;
    bool trackMoves = false;
    bool capture = true;   // the object choosers leave the mouse free
    bool atPixel = false;  // put the pointer on (px, py) instead of the view's centre
    int px = 0, py = 0;
    std::function<void()> continuation;
    std::function<void()> secondContinuation;
};

class interaction {
public:
    // Null ports: nothing is shown and no effect happens.
    interaction(interactionViews& views, pointerPort* pointer = nullptr,
                selectionListPort* list = nullptr, modelessInputPort* prompt = nullptr);
    interaction(const interaction&) = delete;
    interaction& operator=(const interaction&) = delete;

    // --- events from the window layer; each true when the mode used it ---
    bool LeftDown(int view, int px, int py);
    bool LeftUp(int view, int px, int py);
    bool DoubleClick(int view, int px, int py);
    bool Move(int view, int px, int py);
    // leftDown: the left button is held, which makes the event a finish (4).
    bool RightDown(int view, int px, int py, bool leftDown);
    // False for a key the view's mode does not take (the main key table then handles it).
    bool Key(int view, int key);

    // --- modes ---
    // Replaces the active view's mode and returns its index.
    int StartMode(const modeStart& start);
    // Back to idle: status text cleared when it was shown, the callback removed (the
    // continuations stay for the callback that ends the mode to take), end-on-click 1,
    // track-moves 0, the list and the input window hidden when this mode had shown them, the
    // capture released when the mode held it.
    void EndPick(int view);
    // EndPick, then the continuation and the second continuation the mode was started with.
    void EndAndContinue(int view);
    // Called, once, with the next button or key of the view before anything else sees it.
    void SetOneShotHook(int view, std::function<void(int code)> hook);
    bool InMode(int view) const { return static_cast<bool>(modes_[view].callback); }
    mouseMode& Mode(int view) { return modes_[view]; }

    // --- views and ports ---
    int ActiveView() const { return views_.ActiveIndex(); }
    display& ViewDisplay(int view) { return views_.ViewDisplay(view); }
    void RedrawView(int view) { views_.RedrawView(view); }
    void MovePointerToCentre(int view);
    void Capture(int view);
    void Release(int view);
    pointerPort* Pointer() { return pointer_; }
    // The view's overlay, or null; OverlayDone shows what was drawn on it.
    void SetOverlay(overlayAccess overlay) { overlay_ = std::move(overlay); }
    gdiDevice* Overlay(int view) { return overlay_.device ? overlay_.device(view) : nullptr; }
    void OverlayDone(int view) {
        if (overlay_.done) overlay_.done(view);
    }
    // The world whose objects the object choosers offer; null: they answer none at once.
    void SetWorld(tarn::world* w) { world_ = w; }
    tarn::world* World() { return world_; }
    selectionListPort* List() { return list_; }
    modelessInputPort* Prompt() { return prompt_; }

    // --- what the services keep between the events of one run (drag.h, point_entry.h,
    // choosers.h) ---
    dragState& Drag() { return drag_; }
    const dragState& Drag() const { return drag_; }
    pointEntryState& Entry() { return entry_; }
    const pointEntryState& Entry() const { return entry_; }
    // The maker of the polyline form's curve; unset: no curve is made.
    void SetPolylineMaker(polylineMaker maker) { maker_ = std::move(maker); }
    const polylineMaker& PolylineMaker() const { return maker_; }
    // The shape pick of the object chooser; unset: a click picks none.
    void SetPickShape(pickShapeHook hook) { pickShape_ = std::move(hook); }
    const pickShapeHook& PickShape() const { return pickShape_; }
    // The default of the next file chooser; empty at first.
    const std::string& LastFileName() const { return lastFileName_; }
    void SetLastFileName(const std::string& name) { lastFileName_ = name; }

    // --- selection list and input window, shared by the choosers ---
    // Opens the list; when it answers, the input window is hidden (hidePrompt) and the mode of
    // view endModeView ends (-1: none) before answered runs.
    void OpenList(const std::string& title, const std::vector<std::string>& items, bool movePointer,
                  bool hidePrompt, int endModeView, chooserAnswer answered);
    // Shows the input window without waiting; when it answers, the list is hidden (hideList)
    // and the mode of view endModeView ends (-1: none) before answered runs.
    void OpenPrompt(const std::string& prompt, const std::string& defaultText, bool hideList,
                    int endModeView, chooserAnswer answered);
    void CloseList();
    void HidePrompt();
    bool ListOpen() const { return listOpen_; }
    bool PromptOpen() const { return promptOpen_; }

private:
    // Ends the mode first when it ends on click, then runs its callback with (type, pixel).
    bool Deliver(int view, int type, int px, int py, bool endFirst);
    bool TakeOneShot(int view, int code);

    interactionViews& views_;
    pointerPort* pointer_;
    selectionListPort* list_;
    modelessInputPort* prompt_;
    overlayAccess overlay_;
    tarn::world* world_ = nullptr;
    mouseMode modes_[2];
    bool listOpen_ = false;
    bool promptOpen_ = false;
    dragState drag_;
    pointEntryState entry_;
    polylineMaker maker_;
    pickShapeHook pickShape_;
    std::string lastFileName_;
};

// The views of the main window's view area.
class areaViews final : public interactionViews {
public:
    explicit areaViews(viewArea& area) : area_(area) {}
    int ActiveIndex() const override;
    bool ActivateClickedView(int i) override;
    display& ViewDisplay(int i) override;
    void RedrawView(int i) override;

private:
    viewArea& area_;
};

}  // namespace tarn
