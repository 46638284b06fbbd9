// The 2-D drawing surface of a view on OpenGL: a pass in pixel coordinates (y growing
// downwards) drawn over the finished scene before the buffers are swapped. Lines, pixels and
// text go straight to the colour buffer; XOR mode uses OpenGL's XOR logic operation, so a
// rubber band drawn twice vanishes as on a window.
#pragma once

#include "shapes/gdi_device.h"

namespace tarn {

class glOverlayDevice final : public gdiDevice {
public:
    // Sets up the pixel pass over a width x height view: no depth test, lighting, texturing,
    // culling or stipple, a pixel projection with the origin at the top left.
    void Begin(int width, int height);
    // Leaves XOR mode.
    void End();

    void SetPen(int style, int width, uint32_t colour) override;
    void SetXorMode(bool on) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixel(int x, int y, uint32_t colour) override;
    void TextOut(int x, int y, const std::string& text, uint32_t colour) override;

private:
    void UsePenColour(uint32_t colour) const;

    int penStyle_ = 0;
    int penWidth_ = 1;
    uint32_t penColour_ = 0xFFFFFF;
    int x_ = 0, y_ = 0;
};

}  // namespace tarn
