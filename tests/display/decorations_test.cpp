// The perspective display's axes and user frame, reached through the frame-object seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/frame_object_seam.h"
#include "display/persp_dpy.h"
#include "recorders.h"

namespace tarn {
namespace {

// Hands out opaque frame objects (never dereferenced) and records what is done with them.
class recordingSeam final : public frameObjectSeam {
public:
    recordingSeam() { previous_ = SetFrameObjectSeam(this); }
    ~recordingSeam() override { SetFrameObjectSeam(previous_); }

    frmObj* NewFrameObject(float axisLength, bool visible, const uint32_t* colour) override {
        const int i = made++;
        shown[i] = visible;
        log.push_back("new " + std::to_string(i) + " " + std::to_string(int(axisLength)) +
                      (visible ? " shown" : " hidden") +
                      (colour ? " " + std::to_string(*colour) : std::string()));
        return Object(i);
    }
    void Delete(frmObj* f) override { log.push_back("delete " + Name(f)); }
    bool IsVisible(const frmObj* f) const override { return shown[Index(f)]; }
    bool IsInWorldTree(const frmObj*) const override { return inWorld; }
    void Draw(frmObj* f, display&, int) override { log.push_back("draw " + Name(f)); }
    void DrawGdiTree(frmObj* f, display&, gdiDevice&) override { log.push_back("gdi " + Name(f)); }
    void Show(frmObj* f, display&, gdiDevice&, bool on) override {
        shown[Index(f)] = on;
        log.push_back((on ? "show " : "hide ") + Name(f));
    }

    frmObj* Object(int i) { return reinterpret_cast<frmObj*>(&slots[i]); }
    int Index(const frmObj* f) const {
        return int(reinterpret_cast<const char*>(f) - reinterpret_cast<const char*>(slots));
    }
    std::string Name(const frmObj* f) const { return std::to_string(Index(f)); }

    char slots[4] = {};
    bool shown[4] = {};
    int made = 0;
    bool inWorld = false;
    std::vector<std::string> log;

private:
    frameObjectSeam* previous_ = nullptr;
};

TEST(PerspDpyDecorations, OwnsAxesAndAHiddenCyanUserFrame) {
    recordingSeam seam;
    {
        perspDpy d;
        EXPECT_EQ(seam.log, (std::vector<std::string>{"new 0 3 shown", "new 1 3 hidden 16776960"}));
        EXPECT_EQ(d.GetUserFrame(), seam.Object(1));
        seam.log.clear();

        d.DrawDecorations();  // the axes only: the user frame is hidden
        test::recordingDevice device;
        d.ShowUserFrame(device, true);
        d.ShowUserFrame(device, true);  // already shown: nothing
        d.DrawDecorations();
        d.DrawUserFrameGdi(device);
        seam.inWorld = true;
        d.DrawUserFrameGdi(device);  // drawn with the world instead
        d.ToggleAxes();
        d.DrawAxes(0);
        d.DrawDecorations();
        EXPECT_EQ(seam.log, (std::vector<std::string>{"draw 0", "show 1", "draw 0", "draw 1",
                                                      "gdi 1", "draw 1"}));
        seam.log.clear();
        d.SetAxesShape(seam.Object(2));  // the replaced axes are freed
    }
    EXPECT_EQ(seam.log, (std::vector<std::string>{"delete 0", "delete 2", "delete 1"}));
}

}  // namespace
}  // namespace tarn
