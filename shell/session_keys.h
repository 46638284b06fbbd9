// The keys both session hosts know by name, and where a key goes.
//
// Scripts name these keys (`key Escape`), the recorder writes their names, and the window and
// the headless host route them the same way: the active view's mouse mode sees the key first
// (Escape, Insert and Enter by their key codes of mouse_mode.h); when it declines, Escape goes
// back one panel and the camera keys move the active view's camera. Undo and redo go to the
// undo history without passing the mouse mode, as Ctrl+Z and Ctrl+Y do.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "display/vuport.h"

namespace tarn {

class panelNavigator;
class viewArea;

enum class sessionKey {
    up,
    down,
    left,
    right,
    pageUp,
    pageDown,
    home,
    end,
    escape,
    insert,
    enter,
    undo,
    redo,
};

// Every key, in the order the script format lists them.
std::span<const sessionKey> SessionKeys();
// The key's name in scripts ("PageUp", "Undo").
const char* SessionKeyName(sessionKey key);
// The key a script name stands for (names are case-sensitive); none for any other text.
std::optional<sessionKey> SessionKeyOfName(std::string_view name);
// The key code the mouse modes receive for the key: Escape, Insert and Enter have one, the
// others 0 (they never reach a mouse mode).
int ModeKeyCode(sessionKey key);
// The camera key a key moves the camera by; none for the keys that are not camera keys.
std::optional<cameraKey> CameraKeyOf(sessionKey key);

// What a routed key can reach; an empty function is a target that takes nothing.
struct keyTargets {
    // Offers a key code to the active view's mouse mode; true when the mode took it.
    std::function<bool(int code)> modeKey;
    std::function<void()> goBack;
    std::function<void(cameraKey)> moveCamera;
    std::function<void()> undo;
    std::function<void()> redo;
};

// goBack and moveCamera of the program: one panel back, the active view's camera.
keyTargets AreaKeyTargets(viewArea& area, panelNavigator& navigator);

// Routes key; true when it was used. Insert and Enter that no mouse mode takes are not used.
bool RouteKey(const keyTargets& targets, sessionKey key);
// Offers a key code outside the table (letters, digits, Delete, Space) to the mouse mode only;
// code 0 is no key.
bool RouteModeKey(const keyTargets& targets, int code);

}  // namespace tarn
