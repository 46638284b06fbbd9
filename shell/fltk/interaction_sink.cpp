/*
 * Passes each view event to the mouse mode call of its kind and returns that call's result
 * unchanged.
 */
#include "shell/fltk/interaction_sink.h"

namespace tarn {

bool interactionSink::HandleViewEvent(int view, const viewEvent& e) {
    switch (e.kind) {
        case viewEventKind::leftDown:
            return modes_.LeftDown(view, e.x, e.y);
        case viewEventKind::leftUp:
            return modes_.LeftUp(view, e.x, e.y);
        case viewEventKind::doubleClick:
            return modes_.DoubleClick(view, e.x, e.y);
        case viewEventKind::move:
            return modes_.Move(view, e.x, e.y);
        case viewEventKind::rightDown:
            return modes_.RightDown(view, e.x, e.y, e.leftHeld);
        case viewEventKind::key:
            return modes_.Key(view, e.key);
    }
    // Reached only by a kind without a case; false also is modeKey's answer when no sink is set.
    return false;
}

}  // namespace tarn
