/*
 * Translates between FLTK key codes and the program's keys. One table serves both directions by
 * linear search, and a separate mapping gives the codes for the mouse modes.
 */
#include "shell/fltk/fltk_keys.h"

#include <FL/Enumerations.H>

#include "shell/fltk/view_events.h"

namespace tarn {

namespace {

struct fltkKey {
    int flKey;
    sessionKey key;
};
// Order matters for FltkKeyOf: FL_Enter stands before FL_KP_Enter, so enter gives FL_Enter, the
// code mainWindow::ScriptKey turns into '\r'.
constexpr fltkKey kKeys[] = {
    {FL_Up, sessionKey::up},          {FL_Down, sessionKey::down},
    {FL_Left, sessionKey::left},      {FL_Right, sessionKey::right},
    {FL_Page_Up, sessionKey::pageUp}, {FL_Page_Down, sessionKey::pageDown},
    {FL_Home, sessionKey::home},      {FL_End, sessionKey::end},
    {FL_Escape, sessionKey::escape},  {FL_Insert, sessionKey::insert},
    {FL_Enter, sessionKey::enter},    {FL_KP_Enter, sessionKey::enter},
};

}  // namespace

std::optional<sessionKey> SessionKeyOfFltk(int flKey) {
    for (const fltkKey& k : kKeys)
        if (k.flKey == flKey) return k.key;
    return std::nullopt;
}

int FltkKeyOf(sessionKey key) {
    for (const fltkKey& k : kKeys)
        if (k.key == key) return k.flKey;
    return 0;
}

int ViewKeyCode(int flKey) {
    // 'c' gives 99 - 97 + 65 = 67, which is 'C'.
    if (flKey >= 'a' && flKey <= 'z') return flKey - 'a' + 'A';
    if (flKey >= '0' && flKey <= '9') return flKey;
    if (flKey == ' ') return kViewKeySpace;
    if (flKey == FL_Delete) return kViewKeyDelete;
    return 0;
}

}  // namespace tarn
