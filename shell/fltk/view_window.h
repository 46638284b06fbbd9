// A view window: a caption bar ("PERSPECTIVE" or "X-Y ORTHOGRAPHIC", drawn active or inactive)
// over an OpenGL window that shows one tarnVuport.
//
// Drawing: the GL window clears to the background, runs the scene drawing (the renderer's,
// with the context current and the display's viewport matching the window), then an overlay
// pass in pixel coordinates: the overlay drawing (labels) and the 2-D items drawn through the
// view's gdiDevice since the last commanded redraw (crosses, rubber bands), and swaps. A
// commanded redraw (tarnVuport::Redraw) forgets those items, as a repaint wipes a window's
// drawing; a repaint the window system asks for keeps them. Rubber bands in XOR mode are kept
// as items too: drawing the same line again in XOR mode removes it.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Group.H>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/view_window_port.h"
#include "display/vuport.h"
#include "render/retained_overlay.h"
#include "shapes/gdi_device.h"
#include "shell/fltk/view_events.h"

namespace tarn {

// The GL drawing of a view's world (context current; no swap).
using sceneDrawing = std::function<void(tarnVuport& view)>;
// The 2-D drawing over the scene (labels), through the view's device.
using overlayDrawing = std::function<void(tarnVuport& view, gdiDevice& device)>;

class glView;
class sessionRecording;
struct fontMeasures;

class viewWindow final : public Fl_Group, public viewWindowPort {
public:
    // measures (its caption's height) and recording (of its mouse events) must outlive it.
    viewWindow(int x, int y, int w, int h, tarnVuport& view, const char* caption,
               const fontMeasures& measures, sessionRecording& recording);

    tarnVuport& View() { return view_; }
    glView& Gl() { return *gl_; }
    gdiDevice& Device();
    bool Active() const { return active_; }

    void SetDrawing(sceneDrawing scene, overlayDrawing overlay);
    void SetEventSink(viewEventSink* sink);
    // The commanded redraw: forgets the overlay items and repaints.
    void RedrawCommanded();
    // Whether a GL context could be made for this window (after its first draw).
    bool GlUsable() const;
    // The view has been drawn once: its OpenGL context is made or was refused.
    bool Drawn() const;

    // --- viewWindowPort ---
    void Show() override;
    void Hide() override;
    void Place(int x, int y, int width, int height) override;
    void DrawCaption(bool active) override;
    bool MakeCurrent() override;
    void Invalidate() override;

    // The caption bar's height: the bold button font's text height and 5 pixels.
    int CaptionHeight() const;

private:
    tarnVuport& view_;
    const fontMeasures& measures_;
    Fl_Box* caption_;
    glView* gl_;
    bool active_ = false;
};

// The GL window of a view. Its 2-D drawing goes through the renderer's overlay device
// (Overlay()); the window itself makes no OpenGL call, it hands its context to the renderer.
class glView final : public Fl_Gl_Window {
public:
    glView(int x, int y, int w, int h, tarnVuport& view, sessionRecording& recording);

    void SetDrawing(sceneDrawing scene, overlayDrawing overlay);
    void SetEventSink(viewEventSink* sink) { sink_ = sink; }
    void ForgetItems() { overlay_.ForgetItems(); }
    bool ContextMade() const { return contextMade_; }
    bool ContextFailed() const { return contextFailed_; }
    const std::vector<overlayItem>& Items() const { return overlay_.Items(); }
    retainedOverlay& Overlay() { return overlay_; }

    void draw() override;
    int handle(int event) override;

private:
    void SetUpContext();
    void MatchViewport();
    void OverlayPass();
    bool SendEvent(const viewEvent& e);

    tarnVuport& view_;
    sessionRecording& recording_;
    sceneDrawing scene_;
    overlayDrawing labels_;
    viewEventSink* sink_ = nullptr;
    retainedOverlay overlay_;
    bool contextMade_ = false;
    bool contextFailed_ = false;
};

}  // namespace tarn
