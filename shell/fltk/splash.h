// Start-up pictures and checks of the window layer: the splash picture, the OpenGL check and
// its message box, and the program's start (command line, FLTK defaults).
#pragma once

namespace tarn {

// Shows the 400 x 300 loading picture centred on the screen for about seconds, serving
// events meanwhile, then hides it.
void ShowSplash(double seconds);

// True when the display can give the views a double-buffered RGB context with a depth buffer.
bool OpenGLAvailable();

// The message box "Unable to use OpenGL in this display mode!" captioned "Will abort"; the
// caller then ends the program with kNoOpenGLExitCode.
void ShowNoOpenGL();

}  // namespace tarn
