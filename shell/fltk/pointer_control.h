// Pointer placement and confinement on X11, through the display connection FLTK opened.
//
// The prompts put the pointer on their buttons and keep it there; panels put it on their first
// item. Users who find that intrusive turn it off with TARN_NO_POINTER_WARP=1 or the
// --no-pointer-warp option: then nothing here moves or holds the pointer.
#pragma once

class Fl_Window;

namespace tarn {

void SetPointerControlEnabled(bool enabled);
bool PointerControlEnabled();
// True when the environment asks for no pointer warping.
bool PointerWarpDisabledByEnvironment();

// Screen coordinates.
void MovePointer(int x, int y);
bool PointerPosition(int& x, int& y);
// Keeps the pointer inside the rectangle (x, y, w, h) of window (window coordinates) until
// ReleasePointer. A second confinement replaces the first.
void ConfinePointer(Fl_Window* window, int x, int y, int w, int h);
void ReleasePointer();

}  // namespace tarn
