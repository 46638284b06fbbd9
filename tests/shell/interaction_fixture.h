// Recorders for the ports of the mouse modes and choosers, and a fixture with two orthographic
// views of 640 by 480 pixels (view-plane point of pixel (px, py): ((px - 320) / 32,
// (240 - py) / 32)) with its own interaction for the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/ortho_dpy.h"
#include "shapes/gdi_device.h"
#include "shapes/world.h"
#include "shell/mouse_mode.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

using texts = std::vector<std::string>;

inline std::string Pixel(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

class fakeViews final : public interactionViews {
public:
    int ActiveIndex() const override { return active; }
    // As the view area does with two views shown.
    bool ActivateClickedView(int i) override {
        // True means that the click went into switching views. With two views and active 0, a
        // click in view 1 makes it active and returns true; a second click there returns false.
        // With one view the result is false for any index.
        if (numViews != 2 || i == active) return false;
        active = i;
        return true;
    }
    display& ViewDisplay(int i) override { return displays[i]; }
    void RedrawView(int i) override { redraws.push_back(i); }

    orthoDpy displays[2];
    int active = 0;
    int numViews = 1;
    std::vector<int> redraws;
};

// Pointer effects and overlay drawing, in one log.
class recordingPointer final : public pointerPort, public gdiDevice {
public:
    void MovePointerToCentre(int view) override { Log("centre " + std::to_string(view)); }
    void MovePointerTo(int view, int x, int y) override {
        Log("pointer " + std::to_string(view) + " " + Pixel(x, y));
    }
    void CaptureMouse(int view) override { Log("capture " + std::to_string(view)); }
    void ReleaseCapture() override { Log("release"); }
    void ConfineToView(int view) override { Log("confine " + std::to_string(view)); }
    void ReleaseConfinement() override { Log("unconfine"); }

    // Pens, pixels and text leave no trace in the log, so tests can compare whole logs of pointer
    // effects and lines.
    void SetPen(int, int, uint32_t) override {}
    void SetXorMode(bool on) override { Log(on ? "xor on" : "xor off"); }
    // Only remembered here and logged with the next LineTo. LineTo leaves the start as it is, so a
    // line that begins elsewhere needs its own MoveTo.
    void MoveTo(int x, int y) override { from = Pixel(x, y); }
    void LineTo(int x, int y) override { Log("line " + from + " " + Pixel(x, y)); }
    void SetPixel(int, int, uint32_t) override {}
    void TextOut(int, int, const std::string&, uint32_t) override {}

    void Log(const std::string& s) { log.push_back(s); }
    int Count(const std::string& s) const {
        int n = 0;
        for (const std::string& e : log) n += e == s;
        return n;
    }
    texts log;
    std::string from;
};

class fakeList final : public selectionListPort {
public:
    // Reads the source until it returns null, so three rows take four calls, and copies the texts
    // so that they outlast the source.
    void Open(const std::string& t, const itemSource& source, answerFn a, bool move) override {
        title = t;
        items.clear();
        for (int i = 0; const char* s = source(i); ++i) items.emplace_back(s);
        answer = std::move(a);
        movePointer = move;
        open = true;
    }
    // Counts closings by the code under test; Choose clears open without touching closes, and the
    // answer is not called here.
    void Close() override {
        open = false;
        ++closes;
    }
    bool IsOpen() const override { return open; }
    // The user picks a row (null: dismisses the list).
    void Choose(const char* text) {
        // The list counts as closed before the answer runs, and a copy is called, because the
        // answer may open the list again and so replace the stored function while it is running.
        open = false;
        answerFn a = answer;
        a(text);
    }
    std::string title;
    texts items;
    answerFn answer;
    bool movePointer = false;
    bool open = false;
    int closes = 0;
};

class fakeInput final : public modelessInputPort {
public:
    void Open(const std::string& p, const std::string& d, answerFn a) override {
        prompt = p;
        offered = d;
        answer = std::move(a);
        open = true;
    }
    void Close() override {
        open = false;
        ++closes;
    }
    bool IsOpen() const override { return open; }
    // The user ends the line with Enter (text) or Escape (none).
    void Type(std::optional<std::string> text) {
        open = false;
        answerFn a = answer;
        // The pointer refers to the local parameter and is valid during the call only; an answer
        // that needs the text later must copy it.
        a(text ? &*text : nullptr);
    }
    std::string prompt, offered;
    answerFn answer;
    bool open = false;
    int closes = 0;
};

class InteractionTest : public ::testing::Test {
protected:
    InteractionTest() : in_(views_, &pointer_, &list_, &input_) {
        in_.SetWorld(&world_);
        in_.SetOverlay({[this](int) -> gdiDevice* { return &pointer_; }, nullptr});
    }

    void Click(int x, int y, int view = 0) {
        in_.LeftDown(view, x, y);
        in_.LeftUp(view, x, y);
    }

    scriptedDialogue dialogue_;
    fakeViews views_;
    recordingPointer pointer_;
    fakeList list_;
    fakeInput input_;
    world world_;
    interaction in_;
};

}  // namespace tarn
