// Two view areas, each drawing in an offscreen context of its own as two sessions' views would:
// a perspective view of checker-textured blocks under a yellow command overlay, and the x-y
// view of sky- and rock-textured blocks under a magenta one. Drawn in turns, each gives the
// pictures it gives alone, and a texture that goes in one context gives its name back to that
// context only.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display/display_math.h"
#include "display/view_area.h"
#include "display/view_window_port.h"
#include "render/context_renderer.h"
#include "render/lights.h"
#include "render/offscreen_context.h"
#include "render/png_image.h"
#include "render/textures.h"
#include "render/view_drawing.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/frm_obj.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr int kSide = 64;
constexpr std::uint32_t kYellow = 0x00FFFF;   // red in the lowest byte
constexpr std::uint32_t kMagenta = 0xFF00FF;  // red and blue
constexpr int kYellowRow = 5;                 // the perspective rig's overlay line
constexpr int kMagentaColumn = 58;            // the x-y rig's

// Both views of a rig draw in its one context.
class contextWindow final : public viewWindowPort {
public:
    explicit contextWindow(offscreenContext& gl) : gl_(gl) {}
    void Show() override {}
    void Hide() override {}
    void Place(int, int, int, int) override {}
    void DrawCaption(bool) override {}
    bool MakeCurrent() override { return gl_.MakeCurrent(); }
    void Invalidate() override {}

private:
    offscreenContext& gl_;
};

// A view area drawing its active view into an offscreen context of its own, lit and smoothly
// shaded, with two textured blocks and a line over the view as a running command's overlay.
class offscreenRig {
public:
    // view 0: the perspective view of the blocks; view 1: the x-y view of [-4, 4] x [-4, 4].
    explicit offscreenRig(int view) {
        EXPECT_TRUE(gl.Create(kSide, kSide)) << gl.Error();
        area.SetPorts(nullptr, &window, &window);
        InstallViewDrawing(area);
        for (int i = 0; i < 2; ++i) {
            area.View(i).Display().lightP = DefaultLight();
            area.View(i).Display().shadingMode = 2;
        }
        area.Resize(kSide, kSide);
        if (view == 1) {
            area.ActivateView(1);
            area.View(1).Display().SetWindow(-4, -4, 4, 4);
        } else {
            area.View(0).SetViewCamera(LookAtCamera({3.0f, 2.2f, 2.0f}, {3.0f, 2.2f, 2.0f}));
        }
        ContextRenderer(area.ActiveView().Display()).Start();
        const int first = view == 0 ? 0 : 1, second = view == 0 ? 0 : 2;  // built-in entries
        front = &AddBlock("front", {-1, -1, -1}, 2, first);
        back = &AddBlock("back", {-3, -3, -1}, 1, second);
        const std::uint32_t hue = view == 0 ? kYellow : kMagenta;
        area.commandOverlay = [view, hue](gdiDevice& device, display&) {
            device.SetPen(kPenSolid, 1, hue);
            if (view == 0) {
                device.MoveTo(0, kYellowRow);
                device.LineTo(kSide, kYellowRow);
            } else {
                device.MoveTo(kMagentaColumn, 0);
                device.LineTo(kMagentaColumn, kSide);
            }
        };
    }

    rgbImage Picture() {
        area.ActiveView().Redraw();
        return gl.ReadPixels();
    }

    // Whether name is a texture of this rig's context.
    bool HasTextureName(GLuint name) {
        EXPECT_TRUE(gl.MakeCurrent());
        return glIsTexture(name) == GL_TRUE;
    }

    offscreenContext gl;
    contextWindow window{gl};
    builtinTextures textures;  // the rig's own table, as each session has
    viewArea area{MakeFrameShape};
    block* front = nullptr;
    block* back = nullptr;

private:
    block& AddBlock(const std::string& name, const point3& corner, float side, int entry) {
        auto b = std::make_unique<block>(side, side, side);
        frame f;
        SetOrigin(f, corner);
        b->SetFrame(f);
        b->SetHue(MakeColour(255, 200, 120));
        b->SetTexture(BuiltinTexture(textures, entry));
        EXPECT_TRUE(b->HasTexture());
        block& ref = *b;
        std::unique_ptr<shape> owned = std::move(b);
        EXPECT_EQ(area.world.AddToWorld(owned, name), kAdded);
        return ref;
    }
};

// The steps every rig takes: a picture, then the front block loses its texture (its GL name goes
// back to the rig's context) and the command's overlay ends, then a picture again.
void DropTextureAndOverlay(offscreenRig& rig) {
    rig.front->SetTexture(nullptr);
    rig.area.commandOverlay = nullptr;
}

int CountColour(const rgbImage& image, std::uint32_t hue) {
    int n = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = ImagePixel(image, x, y);
            n +=
                p[0] == (hue & 0xFF) && p[1] == ((hue >> 8) & 0xFF) && p[2] == ((hue >> 16) & 0xFF);
        }
    }
    return n;
}

class twoRenderersTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "0", 0);
        SetTextureDirectory(TARN_RES_DIR);
    }
    void TearDown() override { SetTextureDirectory("res/"); }

    scriptedDialogue dialogue;
};

TEST_F(twoRenderersTest, InterleavedViewsDrawWhatEachDrawsAlone) {
    std::vector<rgbImage> alone[2];
    for (int view : {0, 1}) {
        offscreenRig rig(view);
        alone[view].push_back(rig.Picture());
        DropTextureAndOverlay(rig);
        alone[view].push_back(rig.Picture());
    }
    // What tells the two apart: each overlay line shows in its own view's first picture only,
    // and the textured front block is not drawn alike without its texture.
    EXPECT_EQ(CountColour(alone[0][0], kYellow), kSide);
    EXPECT_EQ(CountColour(alone[1][0], kMagenta), kSide);
    EXPECT_EQ(CountColour(alone[0][1], kYellow), 0);
    EXPECT_EQ(CountColour(alone[1][1], kMagenta), 0);
    EXPECT_NE(alone[0][0].pixels, alone[1][0].pixels);
    EXPECT_NE(alone[0][1].pixels, alone[0][0].pixels);
    EXPECT_NE(alone[1][1].pixels, alone[1][0].pixels);

    offscreenRig perspective(0), xy(1);
    const rgbImage first0 = perspective.Picture();
    const rgbImage first1 = xy.Picture();
    const GLuint gone = perspective.front->GetTexture()->glName;
    ASSERT_NE(gone, 0u);
    DropTextureAndOverlay(perspective);
    const rgbImage second1 = xy.Picture();
    // The name waits for its own context: the other's drawing leaves it there.
    EXPECT_TRUE(perspective.HasTextureName(gone));
    DropTextureAndOverlay(xy);
    const rgbImage third1 = xy.Picture();
    const rgbImage second0 = perspective.Picture();
    EXPECT_FALSE(perspective.HasTextureName(gone)) << "deleted at the next bind in its context";

    EXPECT_EQ(first0.pixels, alone[0][0].pixels);
    EXPECT_EQ(first1.pixels, alone[1][0].pixels);
    EXPECT_EQ(second1.pixels, alone[1][0].pixels) << "the other's changes do not reach it";
    EXPECT_EQ(third1.pixels, alone[1][1].pixels);
    EXPECT_EQ(second0.pixels, alone[0][1].pixels);
    EXPECT_TRUE(dialogue.Messages().empty());
}

}  // namespace
}  // namespace tarn
