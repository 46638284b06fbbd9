// Where a view draws a world point is where WorldToScreen puts it, where the crosses of the
// overlay mark it and where a click picks it: points and an edge placed on pixels worked out by
// hand, in the x-y view and in the perspective view.
#include <algorithm>
#include <vector>

#include "render/colour_pick.h"
#include "render/gdi_helpers.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

struct pixel {
    int x, y;
    bool operator==(const pixel&) const = default;
};

// Pixels far enough apart that the crosses around them do not meet, one on the top row (which
// shows the strip just above the window: rows are counted up from the bottom, then turned
// downwards) and one on the bottom row.
const pixel kTargets[] = {{10, 20}, {41, 9}, {30, 47}, {55, 0}, {5, 63}};

// The x-y view of [-4, 4] x [-4, 4] on 64 x 64 pixels, 8 a unit: pixel (px, py) holds the world
// points with 8 (x + 4) in [px, px + 1) and 8 (y + 4) in [64 - py, 65 - py). The middle of it:
point3 OrthoPoint(pixel p) { return {-4 + (p.x + 0.5f) / 8, -4 + (64.5f - p.y) / 8, 0}; }

// The camera at the origin looking down -z with focal length f, 64 x 64 pixels (aspect 1): the
// camera point (x, y, z) has u = 0.5 + 0.5 x f / -z and v = 0.5 + 0.5 y f / -z, and pixel
// (floor(64 u), 64 - floor(64 v)). The middle of pixel p at depth z:
point3 PerspPoint(pixel p, float f, float z) {
    const float u = (p.x + 0.5f) / 64, v = (64.5f - p.y) / 64;
    return {(2 * u - 1) * -z / f, (2 * v - 1) * -z / f, z};
}

class viewportTest : public glWorldTest {
protected:
    // Draws the points alone, unlit, with a cross at each point's WorldToScreen pixel; checks
    // that WorldToScreen names each target, that the cross is centred there and that a click
    // there picks the points.
    // The perspective display's WorldToScreen takes only points inside its unit cube, which
    // ends below the top row (v > 1 there): topRowNamed is false for it.
    void ExpectPointsOnTheirPixels(const std::vector<point3>& points, bool topRowNamed) {
        display& d = view->Display();
        d.lightingOn = 0;
        auto set = std::make_unique<dpoints>(points);
        set->SetHue(MakeColour(255, 0, 0));
        shape& drawn = Add(std::move(set), "dots");
        commandOverlay = [&points](gdiDevice& device, display& on) {
            DrawControlPoints(device, on, static_cast<int>(points.size()), points.data(),
                              kIdentityFrame);
        };
        const rgbImage image = Draw();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const pixel t = kTargets[i];
            SCOPED_TRACE(testing::Message() << "target " << t.x << "," << t.y);
            int at[2] = {-1, -1};
            const bool named = d.WorldToScreen(points[i].x, points[i].y, points[i].z, at);
            EXPECT_EQ(named, topRowNamed || t.y > 0);
            if (named) {
                EXPECT_EQ((pixel{at[0], at[1]}), t) << "WorldToScreen";
            }
            EXPECT_EQ(PickShape(d, w, t.x, t.y), &drawn) << "click on the point";
            const pixel away{t.x < 32 ? t.x + 4 : t.x - 4, t.y < 32 ? t.y + 4 : t.y - 4};
            EXPECT_EQ(PickShape(d, w, away.x, away.y), nullptr) << "click 4 pixels away";
            if (!named) continue;
            // The cross covers the point's own pixel. Its strokes run from 3 pixels before it to
            // 3 after, and a line leaves its last pixel, as on a window.
            for (const pixel arm : {pixel{t.x - 3, t.y}, pixel{t.x + 2, t.y}, pixel{t.x, t.y - 3},
                                    pixel{t.x, t.y + 2}}) {
                if (arm.x < 0 || arm.y < 0 || arm.x > 63 || arm.y > 63) continue;
                EXPECT_EQ(Rgb(image, arm.x, arm.y), "255,255,255") << arm.x << "," << arm.y;
            }
        }
    }

    // The points drawn without the crosses: exactly the target pixels are red.
    void ExpectPointsDrawnOnTargets() {
        commandOverlay = nullptr;
        const rgbImage image = Draw();
        std::vector<pixel> red;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (Rgb(image, x, y) == "255,0,0") red.push_back({x, y});
        std::vector<pixel> expected;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::find(std::begin(kTargets), std::end(kTargets), pixel{x, y}) !=
                    std::end(kTargets))
                    expected.push_back({x, y});
        EXPECT_EQ(red, expected);
    }
};

TEST_F(viewportTest, OrthographicPointsLandOnTheirPixels) {
    OrthoView();
    std::vector<point3> points;
    for (const pixel t : kTargets) points.push_back(OrthoPoint(t));
    ExpectPointsOnTheirPixels(points, true);
    ExpectPointsDrawnOnTargets();
}

TEST_F(viewportTest, PerspectivePointsLandOnTheirPixels) {
    for (const float f : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "focal length " << f);
        w.ClearWorld();
        camera cam;
        cam.focal = f;
        PerspView(cam);
        std::vector<point3> points;
        float z = -1;
        for (const pixel t : kTargets) points.push_back(PerspPoint(t, f, z -= 1.5f));
        ExpectPointsOnTheirPixels(points, false);
        ExpectPointsDrawnOnTargets();
    }
}

// A horizontal edge through the middles of one row of pixels is drawn on that row, and a click
// on that row picks it, in both views.
TEST_F(viewportTest, AnEdgeIsPickedOnTheRowItIsDrawnOn) {
    for (const bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "x-y view" : "perspective view");
        w.ClearWorld();
        if (ortho)
            OrthoView();
        else
            PerspView(camera{});
        view->Display().lightingOn = 0;
        const pixel from{8, 37}, to{56, 37};
        const point3 a = ortho ? OrthoPoint(from) : PerspPoint(from, 1, -3);
        const point3 b = ortho ? OrthoPoint(to) : PerspPoint(to, 1, -3);
        auto edge = std::make_unique<polyCurve>(std::vector<point3>{a, b});
        edge->SetHue(MakeColour(0, 255, 0));
        shape& drawn = Add(std::move(edge), "edge");
        const rgbImage image = Draw();
        for (int y = 30; y < 45; ++y)
            EXPECT_EQ(Rgb(image, 32, y), y == 37 ? "0,255,0" : "0,0,0") << "row " << y;
        EXPECT_EQ(PickShape(view->Display(), w, 32, 37), &drawn);
        EXPECT_EQ(PickShape(view->Display(), w, 32, 40), nullptr);
    }
}

}  // namespace
}  // namespace tarn
