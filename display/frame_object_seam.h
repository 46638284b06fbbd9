// The perspective display keeps two frame objects, the coordinate axes and the user frame, but
// frame objects are shapes of a higher layer. Everything the display does with them goes
// through this seam, which the frame-object code installs at start. With no seam installed a
// display has no axes or user frame, and the calls below do nothing.
#pragma once

#include <cstdint>

namespace tarn {

class display;
class frmObj;
class gdiDevice;

class frameObjectSeam {
public:
    virtual ~frameObjectSeam() = default;
    // A new frame object with the identity frame; colour nullptr keeps the default colour.
    virtual frmObj* NewFrameObject(float axisLength, bool visible, const uint32_t* colour) = 0;
    virtual void Delete(frmObj* f) = 0;
    virtual bool IsVisible(const frmObj* f) const = 0;
    virtual bool IsInWorldTree(const frmObj* f) const = 0;
    // Draws the object with OpenGL through the display.
    virtual void Draw(frmObj* f, display& dpy, int mode) = 0;
    // Draws the object and the shapes below it on a 2-D device, building missing bodies first.
    virtual void DrawGdiTree(frmObj* f, display& dpy, gdiDevice& device) = 0;
    // Shows the object in the display, or hides it.
    virtual void Show(frmObj* f, display& dpy, gdiDevice& device, bool on) = 0;
};

// Installs the seam and returns the previous one (nullptr: none).
frameObjectSeam* SetFrameObjectSeam(frameObjectSeam* seam);
frameObjectSeam* FrameObjectSeam();

inline constexpr uint32_t kUserFrameColour = 0x00FFFF00;  // cyan: red 0, green 255, blue 255
inline constexpr float kFrameAxisLength = 3.0f;

}  // namespace tarn
