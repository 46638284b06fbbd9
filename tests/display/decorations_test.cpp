// The perspective display's own frame objects: the coordinate axes and the user frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/persp_dpy.h"
#include "recorders.h"
#include "shapes/render_context.h"

namespace tarn {
namespace {

// Counts the frame objects drawn (one DrawElements each) and the lighting switches.
class countingContext final : public renderContext {
public:
    explicit countingContext(display& d, bool lighting) : d_(d), lighting_(lighting) {}
    std::vector<std::uint32_t> colours;  // the colour of each object drawn
    int unlit = 0;

    display& Display() override { return d_; }
    bool LightingOn() const override { return lighting_; }
    bool Lit() const override { return lighting_; }
    int ShadingMode() const override { return 0; }
    bool ColourMaterialOff() const override { return false; }
    void PushFrame(const frame&) override {}
    void PopFrame() override {}
    void SetColour(std::uint32_t hue) override { colour_ = hue; }
    void SetLineWidth(float) override {}
    void SetLineStipple(int, int) override {}
    void SetPointSize(float) override {}
    void SetUnlit(bool on) override { unlit += on ? 1 : 0; }
    void DisableTexturing() override {}
    bool BindTexture(texture&) override { return false; }
    void LoadMaterial(const material&) override {}
    void SetColourSource(std::uint32_t, const material&) override {}
    void SetPickColour(int) override {}
    void DrawArrays(primitive, const point3*, int, int) override {}
    void DrawElements(primitive, const point3*, int, const std::int32_t*) override {
        colours.push_back(colour_);
    }
    void DrawElementsWithNormals(primitive, const point3*, const vector3*, int,
                                 const std::int32_t*) override {}
    void Begin(primitive) override {}
    void End() override {}
    void Normal(const vector3&) override {}
    void TexCoord(float, float) override {}
    void Vertex(const point3&) override {}

private:
    display& d_;
    bool lighting_;
    std::uint32_t colour_ = 0;
};

constexpr std::uint32_t kWhite = 0x00FFFFFF;

TEST(PerspDpyDecorations, OwnsShownAxesAndAHiddenCyanUserFrame) {
    perspDpy d;
    const frmObj* axes = d.GetAxesShape();
    frmObj* user = d.GetUserFrame();
    ASSERT_NE(axes, nullptr);
    ASSERT_NE(user, nullptr);
    EXPECT_FLOAT_EQ(axes->size, 3);
    EXPECT_EQ(axes->bodyP->NumPoints(), 12);
    EXPECT_TRUE(axes->visible);
    EXPECT_TRUE(axes->showShaded);
    EXPECT_FALSE(user->visible);
    EXPECT_FALSE(user->showShaded);
    EXPECT_EQ(user->hue, kUserFrameColour);
    EXPECT_EQ(user->bodyP->NumPoints(), 12);
}

TEST(PerspDpyDecorations, DrawsTheAxesAndTheUserFrameOnceShown) {
    perspDpy d;
    countingContext context(d, false);
    d.DrawDecorations(context);  // the user frame is hidden
    EXPECT_EQ(context.colours, std::vector<std::uint32_t>{kWhite});

    test::recordingDevice device;
    d.ShowUserFrame(device, true);
    EXPECT_TRUE(d.GetUserFrame()->visible);
    d.DrawDecorations(context);
    EXPECT_EQ(context.colours, (std::vector<std::uint32_t>{kWhite, kWhite, kUserFrameColour}));

    countingContext lit(d, true);  // lighting on: only the axes are shown when lit
    d.DrawDecorations(lit);
    d.ToggleAxes();
    d.DrawAxes(lit, 0);  // axes hidden now
    d.DrawDecorations(lit);
    EXPECT_EQ(lit.colours, std::vector<std::uint32_t>{kWhite});
    EXPECT_EQ(lit.unlit, 1);
}

TEST(PerspDpyDecorations, DrawsTheUserFrameIn2DUnlessItIsInTheWorld) {
    perspDpy d;
    camera cam;
    cam.view[14] = -10;  // the world origin ten units in front of the eye
    d.SetCamera(cam);
    test::recordingDevice device;
    d.DrawUserFrameGdi(device);  // hidden: drawn only when visible
    EXPECT_TRUE(device.ops.empty());
    d.GetUserFrame()->visible = true;
    d.GetUserFrame()->FreeBody();
    d.DrawUserFrameGdi(device);  // the missing body is made first
    EXPECT_TRUE(d.GetUserFrame()->HasBody());
    EXPECT_FALSE(device.ops.empty());
    const std::size_t drawn = device.ops.size();
    d.GetUserFrame()->flags = kInWorldFlag;
    d.DrawUserFrameGdi(device);
    EXPECT_EQ(device.ops.size(), drawn);
    d.GetUserFrame()->flags = 0;
}

TEST(PerspDpyDecorations, ReplacedFrameObjectsAreFreed) {
    perspDpy d;
    d.SetAxesShape(new frmObj(kIdentityFrame, 1));
    EXPECT_FLOAT_EQ(d.GetAxesShape()->size, 1);
    d.SetAxesShape(d.GetAxesShape());  // the same object stays
    d.SetUserFrame(new frmObj(kIdentityFrame, 2));
    EXPECT_FLOAT_EQ(d.GetUserFrame()->size, 2);
    d.SetUserFrame(nullptr);
    EXPECT_EQ(d.GetUserFrame(), nullptr);
    test::recordingDevice device;
    d.ShowUserFrame(device, true);  // no user frame: nothing
    d.DrawUserFrameGdi(device);
    EXPECT_TRUE(device.ops.empty());
}

}  // namespace
}  // namespace tarn
