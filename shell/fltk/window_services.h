// What the main window owns and lends to its widgets: the measures of the fonts its layout is
// made of, the pointer's placement and confinement, and the recording of the user's session.
#pragma once

#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/pointer_control.h"
#include "shell/fltk/session_recording.h"

namespace tarn {

struct windowServices {
    explicit windowServices(const fontMeasures& fonts) : measures(fonts) {}

    fontMeasures measures;
    pointerControl pointer;
    sessionRecording recording;
};

}  // namespace tarn
