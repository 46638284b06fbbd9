// A view window's camera side: its display, its camera record and the camera commands.
//
// The record is the view's own copy of its camera; a change reaches the display only through
// SetCamera / ApplyCamera, and every command that changes the record ends by re-applying it
// and redrawing the view. Drawing itself is a hook the drawing layer installs.
#pragma once

#include <functional>
#include <memory>

#include "display/display_host.h"
#include "display/view_window_port.h"
#include "shapes/display.h"

namespace tarn {

class shape;
class viewArea;

// The camera keys (commands 132 to 139).
enum class cameraKey { kUp, kDown, kRight, kLeft, kPageUp, kHome, kPageDown, kEnd };

class tarnVuport final : public displayHost {
public:
    using drawHook = std::function<void(tarnVuport&)>;

    tarnVuport(int index, std::unique_ptr<display> dpy, const camera& cam);
    tarnVuport(const tarnVuport&) = delete;
    tarnVuport& operator=(const tarnVuport&) = delete;

    // --- camera ---
    // Copies the record and sets it on the display (no redraw).
    void SetViewCamera(const camera& cam);
    // Applies the stored record to the display and redraws the view.
    void ApplyViewCamera();
    // Takes a camera-to-world frame; its inverse becomes the view matrix, focal kept.
    void SetViewCameraFrame(const frame& camToWorld);
    // The zoom control: focal length + 0.08 per step within [0.1, 1000], or the
    // orthographic window's zoom.
    void ZoomView(int steps);
    // The spin controls: orbit in perspective, pan in the orthographic view.
    void SpinView(int h, int v);
    void CameraKey(cameraKey key);
    // Moves the camera, orientation kept, so that the shape and its subtree (or, for a shape
    // outside the world tree, the shape alone) fill the view; re-applies and redraws. False,
    // camera unchanged, when the shape added no point.
    bool FitCameraToShape(shape& s);
    // VwObj after a pick: "Object selected:  " and the name on the status line before fitting
    // a shape of the world tree, "No object was selected" when picked is null.
    void ViewPickedObject(shape* picked);

    // Redraws the view through the drawing hook (nothing while none is installed).
    void Redraw();

    // --- displayHost ---
    void SetCameraFrame(const frame& camToWorld) override { SetViewCameraFrame(camToWorld); }
    void ReapplyCamera() override { ApplyViewCamera(); }
    void RefreshViews() override;

    display& Display() { return *displayP; }
    const display& Display() const { return *displayP; }
    viewWindowPort& Window() { return *windowP; }
    void SetWindowPort(viewWindowPort* port);

    int index;
    std::unique_ptr<display> displayP;
    camera cam;
    uint8_t spinMovesCamera = 1;   // 0 would make the spin controls spin the shape
    uint8_t zoomChangesFocal = 1;  // 0 would make zoom move the camera along its z axis
    uint8_t depthBuffer = 1;
    // Colours of the view's own drawings (red in the lowest byte): the foreground of crosses
    // and marks (white), and the highlight of the shape being edited (blue).
    uint32_t foreground = 0xFFFFFF;
    uint32_t highlight = 0xFF0000;
    viewArea* areaP = nullptr;  // the area holding the view; refreshes go to it
    drawHook draw;

private:
    nullViewWindowPort noWindow_;  // the port until the window layer gives one
    viewWindowPort* windowP;
};

}  // namespace tarn
