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

#include "display/gdi_device.h"
#include "display/view_window_port.h"
#include "display/vuport.h"
#include "shell/fltk/view_events.h"

namespace tarn {

// The GL drawing of a view's world (context current; no swap).
using sceneDrawing = std::function<void(tarnVuport& view)>;
// The 2-D drawing over the scene (labels), through the view's device.
using overlayDrawing = std::function<void(tarnVuport& view, gdiDevice& device)>;

struct overlayItem {
    enum kind { line, pixel, text } what = line;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int style = kPenSolid;
    int width = 1;
    uint32_t colour = 0xFFFFFF;
    bool xorMode = false;
    std::string label;
};

class glView;

class viewWindow final : public Fl_Group, public viewWindowPort {
public:
    viewWindow(int x, int y, int w, int h, tarnVuport& view, const char* caption);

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

    static int CaptionHeight();

private:
    tarnVuport& view_;
    Fl_Box* caption_;
    glView* gl_;
    bool active_ = false;
};

class glView final : public Fl_Gl_Window, public gdiDevice {
public:
    glView(int x, int y, int w, int h, tarnVuport& view);

    void SetDrawing(sceneDrawing scene, overlayDrawing overlay);
    void SetEventSink(viewEventSink* sink) { sink_ = sink; }
    void ForgetItems() { items_.clear(); }
    bool ContextMade() const { return contextMade_; }
    bool ContextFailed() const { return contextFailed_; }
    const std::vector<overlayItem>& Items() const { return items_; }

    // --- gdiDevice ---
    void SetPen(int style, int width, uint32_t colour) override;
    void SetXorMode(bool on) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, uint32_t colour) override;
    void TextOut(int x, int y, const std::string& text, uint32_t colour) override;

    void draw() override;
    int handle(int event) override;

private:
    void SetUpContext();
    void MatchViewport();
    void OverlayPass();
    void Add(overlayItem item);
    bool SendEvent(const viewEvent& e);

    tarnVuport& view_;
    sceneDrawing scene_;
    overlayDrawing overlay_;
    viewEventSink* sink_ = nullptr;
    std::vector<overlayItem> items_;
    bool drawing_ = false;  // inside draw(): device calls draw at once
    bool contextMade_ = false;
    bool contextFailed_ = false;
    int penStyle_ = kPenSolid, penWidth_ = 1;
    uint32_t penColour_ = 0xFFFFFF;
    bool xor_ = false;
    int penX_ = 0, penY_ = 0;
};

// The virtual-key code of an FLTK key for viewEvent::key (0 for keys without one).
int ViewKeyCode(int flKey);

// Draws one overlay item in the current overlay pass (pixel projection set up).
void DrawOverlayItem(const overlayItem& item);
// Sets up and tears down the pixel projection of the overlay pass over a w x h window.
void BeginOverlayPass(int w, int h);
void EndOverlayPass();

}  // namespace tarn
