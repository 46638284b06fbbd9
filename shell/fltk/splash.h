// Start-up pictures and checks of the window layer: the splash picture, the OpenGL check and
// its message box, and the program's start (command line, FLTK defaults).
#pragma once

#include <memory>

namespace tarn {

// The 400 x 300 loading picture centred on the screen. It is on the screen when made (at most
// half a second of events is served for it to be drawn) and goes when the object goes: the
// program keeps it while it builds its data and windows and drops it once the main window has
// been drawn.
class splashScreen {
public:
    splashScreen();
    ~splashScreen();
    splashScreen(const splashScreen&) = delete;
    splashScreen& operator=(const splashScreen&) = delete;

private:
    class picture;
    std::unique_ptr<picture> picture_;
};

// True when the display can give the views a double-buffered RGB context with a depth buffer.
bool OpenGLAvailable();

// The message box "Unable to use OpenGL in this display mode!" captioned "Will abort"; the
// caller then ends the program with kNoOpenGLExitCode.
void ShowNoOpenGL();

}  // namespace tarn
