// The confinement rectangle is an input-only X child window over the rectangle: the grab is
// confined to it, and since it selects no events they go on to the FLTK window below it.
#include "shell/fltk/pointer_control.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>

namespace tarn {

bool PointerWarpDisabledByEnvironment() {
    const char* v = std::getenv("TARN_NO_POINTER_WARP");
    return v && *v && std::strcmp(v, "0") != 0;
}

void pointerControl::Move(int x, int y) const {
    if (!enabled_ || !fl_display) return;
    XWarpPointer(fl_display, None, RootWindow(fl_display, fl_screen), 0, 0, 0, 0, x, y);
    XFlush(fl_display);
}

bool pointerControl::Position(int& x, int& y) {
    if (!fl_display) return false;
    Fl::get_mouse(x, y);
    return true;
}

void pointerControl::Confine(Fl_Window* window, int x, int y, int w, int h) {
    if (!enabled_ || !fl_display || !window || !window->shown()) return;
    Release();
    XSetWindowAttributes attributes{};
    const Window confine =
        XCreateWindow(fl_display, fl_xid(window), x, y, w > 0 ? w : 1, h > 0 ? h : 1, 0, 0,
                      InputOnly, CopyFromParent, 0, &attributes);
    confineWindow_ = confine;
    XMapWindow(fl_display, confine);
    const unsigned mask =
        ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    XGrabPointer(fl_display, fl_xid(window), True, mask, GrabModeAsync, GrabModeAsync, confine,
                 None, CurrentTime);
    XFlush(fl_display);
}

void pointerControl::Release() {
    if (!fl_display || !confineWindow_) return;
    XUngrabPointer(fl_display, CurrentTime);
    XDestroyWindow(fl_display, static_cast<Window>(confineWindow_));
    confineWindow_ = 0;
    XFlush(fl_display);
}

}  // namespace tarn
