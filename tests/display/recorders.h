// Recording doubles of the ports the displays and views talk to. The window and area doubles
// append to one shared event log, so tests can check the order of calls across views; the 2-D
// device double is tests/support's recordingDevice.
#pragma once

#include <string>
#include <vector>

#include "display/projection_port.h"
#include "display/view_window_port.h"
#include "tests/support/recording_device.h"

namespace tarn::test {

using eventLog = std::vector<std::string>;

// Each entry is the window's name, a blank and the call with its arguments, as in "v0 Place 0 0
// 640 481". The log is held by reference, so it must outlive the window.
class recordingWindow final : public viewWindowPort {
public:
    recordingWindow(std::string name, eventLog& log) : name_(std::move(name)), log_(log) {}
    void Show() override { Log("Show"); }
    void Hide() override { Log("Hide"); }
    void Place(int x, int y, int w, int h) override {
        Log("Place " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
            std::to_string(h));
    }
    void DrawCaption(bool active) override { Log(active ? "Caption on" : "Caption off"); }
    // The attempt is logged before the result is returned, so a refused switch shows in the log
    // too.
    bool MakeCurrent() override {
        Log("MakeCurrent");
        return currentOk;
    }
    void Invalidate() override { Log("Invalidate"); }

    // Stays as set until the test changes it; false makes each later MakeCurrent fail.
    bool currentOk = true;

private:
    void Log(const std::string& what) { log_.push_back(name_ + " " + what); }
    std::string name_;
    eventLog& log_;
};

class recordingArea final : public viewAreaPort {
public:
    explicit recordingArea(eventLog& log) : log_(log) {}
    void RepaintNow() override { log_.push_back("area Repaint"); }
    void ResetCameraControls() override { log_.push_back("area Controls"); }

private:
    eventLog& log_;
};

class recordingProjection final : public projectionPort {
public:
    void Viewport(int x, int y, int w, int h) override {
        calls.push_back({'V', {double(x), double(y), double(w), double(h)}});
    }
    void LoadProjectionIdentity() override { calls.push_back({'I', {}}); }
    void Frustum(double l, double r, double b, double t, double n, double f) override {
        calls.push_back({'F', {l, r, b, t, n, f}});
    }
    void Ortho(double l, double r, double b, double t, double n, double f) override {
        calls.push_back({'O', {l, r, b, t, n, f}});
    }
    void MultMatrix(const float m[16]) override {
        calls.push_back({'M', std::vector<double>(m, m + 16)});
    }

    // The length of args follows from op: 4 for V, none for I, 6 for F and O, 16 for M.
    struct call {
        char op;
        std::vector<double> args;
    };
    std::vector<call> calls;
};

}  // namespace tarn::test
