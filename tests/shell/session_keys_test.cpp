// The keys of session scripts: their names, and where a routed key goes (the active view's
// mouse mode first, then the panels, the camera or the undo history).
#include "shell/session_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/interaction_fixture.h"

namespace tarn {
namespace {

TEST(SessionKeyNameTest, TheDocumentedNamesRoundTripAndNothingElseIsAKey) {
    // The names the script format documents, in its order.
    const texts documented = {"Up",  "Down",   "Left",   "Right", "PageUp", "PageDown", "Home",
                              "End", "Escape", "Insert", "Enter", "Undo",   "Redo"};
    texts names;
    for (const sessionKey k : SessionKeys()) {
        names.emplace_back(SessionKeyName(k));
        EXPECT_EQ(SessionKeyOfName(SessionKeyName(k)), k) << SessionKeyName(k);
    }
    EXPECT_EQ(names, documented);
    for (const char* other : {"", "escape", "ESCAPE", "Esc", "Enter ", " Up", "Return", "Ctrl+Z",
                              "Delete", "A", "PageUpX"})
        EXPECT_FALSE(SessionKeyOfName(other)) << "'" << other << "'";
}

TEST(SessionKeyNameTest, ModeCodesAreTheKeysCharacterCodes) {
    // ESC and CR are ASCII 27 and 13; Insert has the virtual-key number 45.
    EXPECT_EQ(ModeKeyCode(sessionKey::escape), 27);
    EXPECT_EQ(ModeKeyCode(sessionKey::enter), 13);
    EXPECT_EQ(ModeKeyCode(sessionKey::insert), 45);
    for (const sessionKey k : SessionKeys()) {
        if (k != sessionKey::escape && k != sessionKey::enter && k != sessionKey::insert) {
            EXPECT_EQ(ModeKeyCode(k), 0) << SessionKeyName(k);
        }
    }
}

// A mode in view 0 logging its callbacks ("mode TYPE"), or a one-shot hook ("hook CODE"),
// and the other targets logging what reaches them.
class KeyRoutingTest : public InteractionTest {
protected:
    KeyRoutingTest() {
        targets_.modeKey = [this](int code) { return in_.Key(views_.ActiveIndex(), code); };
        targets_.goBack = [this] { log_.push_back("back"); };
        targets_.moveCamera = [this](cameraKey k) {
            log_.push_back("camera " + std::to_string(static_cast<int>(k)));
        };
        targets_.undo = [this] { log_.push_back("undo"); };
        targets_.redo = [this] { log_.push_back("redo"); };
    }

    void StartMode() {
        modeStart start;
        start.endOnClick = false;
        start.callback = [this](int type, int, int) {
            log_.push_back("mode " + std::to_string(type));
        };
        in_.StartMode(start);
    }
    void SetHook() {
        in_.SetOneShotHook(0, [this](int code) { log_.push_back("hook " + std::to_string(code)); });
    }

    keyTargets targets_;
    texts log_;
};

std::string Camera(cameraKey k) { return "camera " + std::to_string(static_cast<int>(k)); }

TEST_F(KeyRoutingTest, TheModeSeesEscapeInsertAndEnterFirst) {
    struct routeCase {
        const char* name;
        char setUp;  // ' ' nothing, 'm' a mode, 'h' a one-shot hook
        sessionKey key;
        texts log;
        bool used;
    };
    const routeCase kCases[] = {
        {"Escape without a mode goes back one panel", ' ', sessionKey::escape, {"back"}, true},
        {"Escape cancels the mode, no panel change", 'm', sessionKey::escape, {"mode 99"}, true},
        {"Insert finishes the mode", 'm', sessionKey::insert, {"mode 4"}, true},
        {"Insert without a mode is not used", ' ', sessionKey::insert, {}, false},
        {"Enter a mode declines is not used", 'm', sessionKey::enter, {}, false},
        {"a hook takes Enter by its code", 'h', sessionKey::enter, {"hook 13"}, true},
        {"a hook takes Escape before the panels", 'h', sessionKey::escape, {"hook 27"}, true},
        {"camera keys pass a mode by", 'm', sessionKey::left, {Camera(cameraKey::kLeft)}, true},
        {"camera keys pass a hook by", 'h', sessionKey::home, {Camera(cameraKey::kHome)}, true},
        {"undo passes a hook by", 'h', sessionKey::undo, {"undo"}, true},
        {"redo passes a mode by", 'm', sessionKey::redo, {"redo"}, true},
    };
    for (const routeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        if (c.setUp == 'm') StartMode();
        if (c.setUp == 'h') SetHook();
        EXPECT_EQ(RouteKey(targets_, c.key), c.used);
        EXPECT_EQ(log_, c.log);
        in_.EndPick(0);
        in_.SetOneShotHook(0, nullptr);
    }
}

TEST_F(KeyRoutingTest, EachCameraKeyMovesTheCameraItsWay) {
    const std::pair<sessionKey, cameraKey> kCases[] = {
        {sessionKey::up, cameraKey::kUp},         {sessionKey::down, cameraKey::kDown},
        {sessionKey::left, cameraKey::kLeft},     {sessionKey::right, cameraKey::kRight},
        {sessionKey::pageUp, cameraKey::kPageUp}, {sessionKey::pageDown, cameraKey::kPageDown},
        {sessionKey::home, cameraKey::kHome},     {sessionKey::end, cameraKey::kEnd},
    };
    for (const auto& [key, camera] : kCases) {
        log_.clear();
        EXPECT_TRUE(RouteKey(targets_, key));
        EXPECT_EQ(log_, texts{Camera(camera)}) << SessionKeyName(key);
    }
}

TEST_F(KeyRoutingTest, OtherKeyCodesReachOnlyTheMode) {
    SetHook();
    EXPECT_FALSE(RouteModeKey(targets_, 0));
    EXPECT_TRUE(RouteModeKey(targets_, 'A'));
    EXPECT_FALSE(RouteModeKey(targets_, 'A'));  // the hook was one-shot; no mode takes letters
    EXPECT_EQ(log_, texts{"hook 65"});
    keyTargets none;
    EXPECT_FALSE(RouteModeKey(none, 'A'));
    EXPECT_TRUE(RouteKey(none, sessionKey::escape));  // used, though nothing is there to go back
}

}  // namespace
}  // namespace tarn
