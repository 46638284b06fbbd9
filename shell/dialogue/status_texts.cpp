// The string table of status texts: button hints, pick prompts and the idle text.
#include <iterator>

#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

// The text points at a string literal, so entries own nothing and stay valid for the whole run.
struct statusText {
    int id;
    const char* text;
};

// The ids have gaps and StatusText searches from the top, so the order is free, but with a
// duplicate id the first entry would win.
constexpr statusText kStatusTexts[] = {
    {259, " "},
    {260, "Changes current object"},
    {262, "Changes current frame"},
    {270, "Change shading"},
    {271, "Change number of views"},
    {272, "Activate next view"},
    {273, "Zoom in/out"},
    {274, "Spin camera vertically"},
    {290, "View the whole world"},
    {291, "View a single object"},
    {292, "Center view on clicked point"},
    {293, "Pan view"},
    {294, "Restore standard view"},
    {295, "Change color of an object"},
    {296, "Hide/show an object"},
    {297, "Remove an object from the world"},
    {298, "Spin camera horizontally"},
    {450, "Enter center (use mouse or keyboard)"},
    {451, "Pick object to make center of view"},
    {452, "Pick point to turn camera to"},
    {458, "Use mouse to pick points"},
    {459, "Use mouse to pick points (1st will become last)"},
    {460, "Use mouse to pick shape"},
    {461, "Use mouse to pick surface"},
    {462, "Use mouse to pick control point"},
    {57345, "Ready"},
};

}  // namespace

// Callers may keep the returned pointer and must not free it. An id in a gap, such as 261, runs
// through the whole table and gives the empty text, never null.
const char* StatusText(int id) {
    for (const statusText& entry : kStatusTexts) {
        if (entry.id == id) return entry.text;
    }
    return "";
}

}  // namespace tarn
