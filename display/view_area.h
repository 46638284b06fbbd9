// The area of the main window that holds the views: view 0 (perspective) and view 1
// (orthographic), one of them active, shown one at a time or stacked, view 0 on top.
//
// Layout, activation and refreshing go through the window ports; drawing a view's world is the
// views' drawing hook. The area owns the world (shape tree, lists, current object, motion
// timer), made with the area, and re-projects the world's shapes in its views.
#pragma once

#include <functional>
#include <memory>

#include "display/vuport.h"
#include "shapes/gdi_device.h"
#include "shapes/world.h"

namespace tarn {

// A drawing a command adds to the overlay pass of every view while it runs (the rotation dial).
using overlayDrawing2d = std::function<void(gdiDevice& device, display& d)>;

class viewArea {
public:
    // makeFrame makes the coordinate axes and the user frame of the perspective view.
    explicit viewArea(frameShapeMaker makeFrame);
    viewArea(const viewArea&) = delete;
    viewArea& operator=(const viewArea&) = delete;

    // Ports of the window layer (nullptr: do nothing, contexts always current).
    void SetPorts(viewAreaPort* area, viewWindowPort* view0, viewWindowPort* view1);
    // Installs the drawing of a view's world on both views.
    void SetDrawHook(const tarnVuport::drawHook& hook);
    // The window layer reports the client size of the area, then the views are laid out.
    void Resize(int clientWidth, int clientHeight);

    // --- layout and activation ---
    void ResetViewSizes();
    void SetNumberOfViews(int n);
    // The "V" control: asks for 1 or 2 views (a beep while views may not change).
    void ChooseNumberOfViews();
    void ActivateView(int i);
    // False (and nothing changes) while views may not change; the caller beeps.
    bool ActivateNextView();
    bool ActivateClickedView(int i);
    // One x-y view for commands taking points in the plane; views may not change until
    // RestoreViews. False when refused.
    bool UseXYViewOnly();
    void RestoreViews();
    // StdVw: view 0 gets the standard camera. False (with a beep) while views may not change.
    bool RestoreStandardView();
    // Draws the views shown, the inactive one first, so the active context stays current.
    void Refresh();
    // Calls project with the display of each view shown, the inactive one first.
    void ForEachShownDisplay(const std::function<void(display&)>& project);

    tarnVuport& View(int i) { return *views[i]; }
    tarnVuport& ActiveView() { return *views[active]; }
    int ActiveIndex() const { return active; }
    int NumberOfViews() const { return numViews; }
    bool ViewsMayChange() const { return viewsMayChange != 0; }

    std::unique_ptr<tarnVuport> views[2];
    int active = 0;
    int numViews = 1;
    int savedNumViews = 1;
    int savedActive = 0;
    uint8_t viewsMayChange = 1;
    uint8_t repaintAll = 0;
    int clientWidth = 640, clientHeight = 480;
    // The command's drawing over the views' overlay passes; empty while none runs.
    overlayDrawing2d commandOverlay;
    // Declared after the views, so the shapes go before the displays they were projected for.
    tarn::world world;

private:
    void LayOutOne();
    void LayOutTwo();
    void SaveViews();
    nullViewAreaPort noArea_;  // the port until the window layer gives one
    viewAreaPort* areaPort_;
};

// Lets the shapes of the area's world refresh the views and read the active view's camera (the
// world's view hooks); the area must outlive the connection.
void ConnectShapesToViews(viewArea& area);
void DisconnectShapesFromViews(viewArea& area);

}  // namespace tarn
