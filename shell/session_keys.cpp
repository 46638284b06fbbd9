/*
 * Keeps one table that ties each session key to its script name, mouse mode code and camera key,
 * and routes keys by it. The lookups index the table by the key's enumeration value. Routing
 * offers a key to the mouse mode before the panels or the camera, through functions the host
 * supplies in keyTargets.
 */
#include "shell/session_keys.h"

#include <array>
#include <iterator>

#include "display/view_area.h"
#include "shell/mouse_mode.h"
#include "shell/panel_navigator.h"

namespace tarn {

namespace {

struct keyEntry {
    sessionKey key;
    const char* name;
    int modeCode;
    std::optional<cameraKey> camera;
};

// A row's position must equal its key's enumeration value, since Entry indexes by it.
constexpr keyEntry kKeys[] = {
    {sessionKey::up, "Up", 0, cameraKey::kUp},
    {sessionKey::down, "Down", 0, cameraKey::kDown},
    {sessionKey::left, "Left", 0, cameraKey::kLeft},
    {sessionKey::right, "Right", 0, cameraKey::kRight},
    {sessionKey::pageUp, "PageUp", 0, cameraKey::kPageUp},
    {sessionKey::pageDown, "PageDown", 0, cameraKey::kPageDown},
    {sessionKey::home, "Home", 0, cameraKey::kHome},
    {sessionKey::end, "End", 0, cameraKey::kEnd},
    {sessionKey::escape, "Escape", kKeyEscape, std::nullopt},
    {sessionKey::insert, "Insert", kKeyInsert, std::nullopt},
    {sessionKey::enter, "Enter", kKeyEnter, std::nullopt},
    {sessionKey::undo, "Undo", 0, std::nullopt},
    {sessionKey::redo, "Redo", 0, std::nullopt},
};

// The keys in the order of the enumeration, which is the order scripts list them in.
constexpr bool InEnumOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
        if (static_cast<int>(kKeys[i].key) != i) return false;
    return true;
}
// Also catches a missing row, as long as redo stays the last enumerator.
static_assert(InEnumOrder() && std::size(kKeys) == static_cast<size_t>(sessionKey::redo) + 1);

constexpr auto kOrder = [] {
    std::array<sessionKey, std::size(kKeys)> keys{};
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = kKeys[i].key;
    return keys;
}();

const keyEntry& Entry(sessionKey key) { return kKeys[static_cast<int>(key)]; }

}  // namespace

std::span<const sessionKey> SessionKeys() { return kOrder; }

const char* SessionKeyName(sessionKey key) { return Entry(key).name; }

std::optional<sessionKey> SessionKeyOfName(std::string_view name) {
    for (const keyEntry& e : kKeys)
        if (name == e.name) return e.key;
    return std::nullopt;
}

int ModeKeyCode(sessionKey key) { return Entry(key).modeCode; }

std::optional<cameraKey> CameraKeyOf(sessionKey key) { return Entry(key).camera; }

keyTargets AreaKeyTargets(viewArea& area, panelNavigator& navigator) {
    keyTargets t;
    // The functions hold references, so area and navigator must outlive the targets. modeKey, undo
    // and redo stay empty for the caller to fill.
    t.goBack = [&navigator] { navigator.GoBack(); };
    // The active view is looked up at each key press, not when the targets are made.
    t.moveCamera = [&area](cameraKey k) { area.ActiveView().CameraKey(k); };
    return t;
}

bool RouteModeKey(const keyTargets& targets, int code) {
    return code != 0 && targets.modeKey && targets.modeKey(code);
}

bool RouteKey(const keyTargets& targets, sessionKey key) {
    // Undo and redo count as used even when their target is empty.
    if (key == sessionKey::undo || key == sessionKey::redo) {
        const std::function<void()>& edit = key == sessionKey::undo ? targets.undo : targets.redo;
        if (edit) edit();
        return true;
    }
    // Asking the mode first lets Escape act on a running mode before it leaves a panel. Camera
    // keys have code 0 and pass straight on.
    if (RouteModeKey(targets, ModeKeyCode(key))) return true;
    if (key == sessionKey::escape) {
        if (targets.goBack) targets.goBack();
        return true;
    }
    if (const std::optional<cameraKey> camera = CameraKeyOf(key)) {
        if (targets.moveCamera) targets.moveCamera(*camera);
        return true;
    }
    return false;
}

}  // namespace tarn
