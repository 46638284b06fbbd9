// The 2-D drawing surface of a view: pens, move-to and line-to, pixels and text, in pixels with
// y growing downwards. The view windows implement it over their OpenGL overlay pass; tests
// implement it with a recorder.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

// Pen styles, as the shapes' lnStyle values give them.
enum penStyle : int {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4
};

class gdiDevice {
public:
    virtual ~gdiDevice() = default;
    virtual void SetPen(int style, int width, uint32_t colour) = 0;
    // Rubber-band mode: lines drawn now invert what is under them (drawn twice, they vanish).
    virtual void SetXorMode(bool on) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void SetPixel(int x, int y, uint32_t colour) = 0;
    virtual void TextOut(int x, int y, const std::string& text, uint32_t colour) = 0;
};

// A device that draws nothing: for a pass whose 2-D drawing goes elsewhere or nowhere.
class noDrawingDevice final : public gdiDevice {
public:
    void SetPen(int, int, uint32_t) override {}
    void SetXorMode(bool) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, uint32_t) override {}
    void TextOut(int, int, const std::string&, uint32_t) override {}
};

}  // namespace tarn
