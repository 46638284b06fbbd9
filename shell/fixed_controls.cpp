#include "shell/fixed_controls.h"

#include "shell/dialogue/dialogue.h"

namespace tarn {

int ScrollStep(const scrollBar& bar, scrollAction action, int oldPosition, int newPosition) {
    int lineLess = bar.vertical ? 1 : -1;
    switch (action) {
        case scrollAction::lineLess:
            return lineLess;
        case scrollAction::lineMore:
            return -lineLess;
        case scrollAction::drag:
            return newPosition - oldPosition;
        case scrollAction::pageLess:
        case scrollAction::pageMore:
        case scrollAction::endDrag:
            return 0;
    }
    return 0;
}

bool MayExit(bool worldHasObjects) {
    if (!worldHasObjects) return true;
    DialoguePort().Beep();
    return Confirm("Sure you want to exit the Tarn program? ");
}

}  // namespace tarn
