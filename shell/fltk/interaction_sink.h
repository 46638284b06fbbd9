// The view windows' events handed to the mouse modes: each viewEvent becomes the matching
// entry point of the interaction. The interaction activates a clicked view itself, so that a
// one-shot hook sees the press first; the view windows leave activation to it while this sink
// is installed.
#pragma once

#include "shell/fltk/view_events.h"
#include "shell/mouse_mode.h"

namespace tarn {

class interactionSink final : public viewEventSink {
public:
    explicit interactionSink(interaction& modes) : modes_(modes) {}

    bool HandleViewEvent(int view, const viewEvent& e) override;

private:
    interaction& modes_;
};

}  // namespace tarn
