#include "shell/headless/offscreen_view.h"

#include <algorithm>

#include "render/gl_state.h"

namespace tarn {

bool offscreenView::Create(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (!context_.Create(width_, height_)) return false;
    InitViewContext();
    return true;
}

// A view of no rows (the view area's split of a tiny client) still keeps one pixel.
void offscreenView::Place(int x, int y, int width, int height) {
    x_ = x;
    y_ = y + captionHeight_;
    width_ = std::max(width, 1);
    height_ = std::max(height - captionHeight_, 1);
    if (!context_.IsCreated()) return;
    if (width_ == context_.Width() && height_ == context_.Height()) return;
    context_.Resize(width_, height_);
}

rgbImage offscreenView::ReadPixels() {
    if (!context_.MakeCurrent()) return {};
    return context_.ReadPixels();
}

}  // namespace tarn
