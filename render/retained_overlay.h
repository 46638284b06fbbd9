// The 2-D overlay of a view in a window, on the one OpenGL overlay device (glOverlayDevice)
// that headless runs and tests draw with too, so that a styled line or a label looks the same
// everywhere.
//
// While the window draws (SetDrawing(true)) every call draws at once. Outside its drawing (a
// mouse mode drawing its rubber band between two redraws) a call becomes an item that each
// later pass draws again, and the window is asked to redraw; an XOR item drawn a second time
// removes the first, as XOR drawing cancels itself on a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/gl_overlay.h"
#include "shapes/gdi_device.h"

namespace tarn {

struct overlayItem {
    enum kind { line, pixel, text } what = line;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int style = kPenSolid;
    int width = 1;
    uint32_t colour = 0xFFFFFF;
    bool xorMode = false;
    std::string label;
};

class retainedOverlay final : public gdiDevice {
public:
    // changed, unless empty, is called when an item is kept or removed outside a pass (the
    // window redraws then; a headless view, drawn only when the program draws it, passes none).
    explicit retainedOverlay(std::function<void()> changed) : changed_(std::move(changed)) {}

    // The window is drawing: calls draw at once instead of being kept.
    void SetDrawing(bool on) { drawing_ = on; }
    // The whole overlay pass over a width x height view, the GL state saved around it: the
    // drawings of labels (drawn at once), then the kept items.
    void Pass(int width, int height, const std::function<void(gdiDevice& device)>& labels);
    void ForgetItems() { items_.clear(); }
    const std::vector<overlayItem>& Items() const { return items_; }

    // --- gdiDevice ---
    void SetPen(int style, int width, uint32_t colour) override;
    void SetXorMode(bool on) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, uint32_t colour) override;
    void TextOut(int x, int y, const std::string& text, uint32_t colour) override;

private:
    // Saves the GL state and sets up the pixel pass over a width x height view.
    void BeginPass(int width, int height);
    // Draws the kept items (inside a pass).
    void DrawItems();
    // Restores the GL state saved by BeginPass.
    void EndPass();
    void Add(overlayItem item);
    void Draw(const overlayItem& item);

    std::function<void()> changed_;
    glOverlayDevice gl_;
    std::vector<overlayItem> items_;
    bool drawing_ = false;
    int penStyle_ = kPenSolid, penWidth_ = 1;
    uint32_t penColour_ = 0xFFFFFF;
    bool xor_ = false;
    int penX_ = 0, penY_ = 0;
};

}  // namespace tarn
