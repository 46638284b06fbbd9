// FLTK's key codes and the program's keys: the session keys of shell/session_keys.h, and the
// key codes of the other keys a view's mouse mode may take.
#pragma once

#include <optional>

#include "shell/session_keys.h"

namespace tarn {

// The session key of an FLTK key (both Enter keys are Enter), or none.
std::optional<sessionKey> SessionKeyOfFltk(int flKey);
// The FLTK key a session key is pressed as; 0 for Undo and Redo, which are Ctrl keys.
int FltkKeyOf(sessionKey key);
// The key code a view's mouse mode receives for an FLTK key that is no session key: letters
// and digits as their upper-case character, Space and Delete as kViewKeySpace and
// kViewKeyDelete (view_events.h); 0 for every other key.
int ViewKeyCode(int flKey);

}  // namespace tarn
