// A view window with no window: an offscreen OpenGL context exactly as large as the view's place
// in the view area less its caption bar, which lies above it (none by default; a window's view
// has one). Show, Hide and Place record the layout the view area asks for (Place gives the
// context its new size); the caption is not drawn, and captions and repaint requests do
// nothing, because a headless view is drawn only when the program draws it. Its overlay keeps the
// 2-D drawings of the mouse modes (crosses, rubber bands) between redraws, as a window's overlay
// does.
#pragma once

#include <string>

#include "display/view_window_port.h"
#include "render/offscreen_context.h"
#include "render/retained_overlay.h"

namespace tarn {

class offscreenView final : public viewWindowPort {
public:
    // Makes the context at width x height and gives it the state a new view context starts
    // with; leaves it current. False, with Error() telling why, when OpenGL cannot be used.
    bool Create(int width, int height);
    const std::string& Error() const { return context_.Error(); }
    // The height of the caption bar above the view's drawing, from the next Place on.
    void SetCaptionHeight(int pixels) { captionHeight_ = pixels > 0 ? pixels : 0; }

    // --- viewWindowPort ---
    void Show() override { shown_ = true; }
    void Hide() override { shown_ = false; }
    void Place(int x, int y, int width, int height) override;
    void DrawCaption(bool active) override { active_ = active; }
    bool MakeCurrent() override { return context_.MakeCurrent(); }
    void Invalidate() override {}

    bool Shown() const { return shown_; }
    bool CaptionActive() const { return active_; }
    // The place of the view's drawing in the area, and its size.
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // What the view's colour buffer holds, top row first (its context is made current).
    rgbImage ReadPixels();
    retainedOverlay& Overlay() { return overlay_; }

private:
    offscreenContext context_;
    retainedOverlay overlay_{nullptr};
    bool shown_ = false;
    bool active_ = false;
    int captionHeight_ = 0;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace tarn
