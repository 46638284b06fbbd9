// Pointer placement and confinement on X11, through the display connection FLTK opened.
//
// The prompts put the pointer on their buttons and keep it there; panels put it on their first
// item. Users who find that intrusive turn it off with TARN_NO_POINTER_WARP=1 or the
// --no-pointer-warp option: then nothing here moves or holds the pointer. The main window owns
// one pointerControl and lends it to its widgets.
#pragma once

class Fl_Window;

namespace tarn {

// True when the environment asks for no pointer warping.
bool PointerWarpDisabledByEnvironment();

class pointerControl {
public:
    pointerControl() = default;
    pointerControl(const pointerControl&) = delete;
    pointerControl& operator=(const pointerControl&) = delete;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Screen coordinates.
    void Move(int x, int y) const;
    static bool Position(int& x, int& y);
    // Keeps the pointer inside the rectangle (x, y, w, h) of window (window coordinates) until
    // Release. A second confinement replaces the first.
    void Confine(Fl_Window* window, int x, int y, int w, int h);
    void Release();

private:
    bool enabled_ = true;
    // The input-only X window the pointer is confined to (an X Window id), or 0.
    unsigned long confineWindow_ = 0;
};

}  // namespace tarn
