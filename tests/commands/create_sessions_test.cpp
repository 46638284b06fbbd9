// The shipped sessions of the creation panels, run from their files in a directory of their own
// that sees the textures of res/, each checked on the picture it ends with: the shapes lie
// where the picks put them (points of the curves worked out by hand from the picked points),
// and nothing is drawn where they do not reach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/png_image.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

struct worldPoint {
    float x, y;
};

class createSessionTest : public headlessTest {
protected:
    // Runs sessions/name.tarn in a fresh directory and reads back the picture it wrote.
    void RunSession(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path home = fs::current_path();
        // Named for this process: other checkouts may run the same session at the same time.
        const fs::path dir = fs::temp_directory_path() /
                             ("tarn_create_session_" + name + "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::create_directory_symlink(TARN_SOURCE_DIR "res", dir / "res");
        fs::current_path(dir);
        std::ifstream script(TARN_SOURCE_DIR "sessions/" + name + ".tarn");
        const int status = runner.RunScript(script);
        picture = ReadPng(name + ".png");
        fs::current_path(home);
        fs::remove_all(dir);
        ASSERT_EQ(status, 0) << runner.Error();
        ASSERT_TRUE(picture.has_value());
    }

    // The colours within 2 pixels of world point p in the x-y view: how many are lit, and how
    // many are pure blue.
    void Around(worldPoint p, int& lit, int& blue) {
        lit = blue = 0;
        int px = 0, py = 0;
        ASSERT_TRUE(host.OrthographicPixel(p.x, p.y, px, py)) << "the x-y view is shown";
        px += host.ViewWindow(1).X();
        py += host.ViewWindow(1).Y();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = px + dx, y = py + dy;
                if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) continue;
                const unsigned char* c = ImagePixel(*picture, x, y);
                if (c[0] + c[1] + c[2] > 0) ++lit;
                if (c[0] == 0 && c[1] == 0 && c[2] == 255) ++blue;
            }
    }
    void ExpectLit(std::initializer_list<worldPoint> points) {
        for (worldPoint p : points) {
            int lit = 0, blue = 0;
            Around(p, lit, blue);
            EXPECT_GT(lit, 0) << "near " << p.x << "," << p.y;
        }
    }
    void ExpectDark(std::initializer_list<worldPoint> points) {
        for (worldPoint p : points) {
            int lit = 0, blue = 0;
            Around(p, lit, blue);
            EXPECT_EQ(lit, 0) << "near " << p.x << "," << p.y;
        }
    }
    int Blue(worldPoint p) {
        int lit = 0, blue = 0;
        Around(p, lit, blue);
        return blue;
    }

    std::optional<rgbImage> picture;
};

// The triangle's three sides (the third closes it) and the curve's three segments, with no
// segment back from the curve's last point to its first.
TEST_F(createSessionTest, PolygonsLieOnTheirPicks) {
    RunSession("polygons");
    ExpectLit({{-4, -4}, {-3, -2}, {-5, -2}, {2, -2}, {4, -2}, {6, -4}});
    ExpectDark({{3, -4}, {-4, -2}, {0, 0}});
}

TEST_F(createSessionTest, FacetAndCircleLieOnTheirPicks) {
    RunSession("facet_and_circle");
    ExpectLit({{-5, -3}, {-2, 0}, {-5, 2}, {-8, 0}});  // the facet's four sides
    ExpectLit({{7, 0}, {1, 0}});                       // the circle about (4, 0), radius 3
    ExpectDark({{-5, 0}, {4, 0}});
}

// Points of each spline in closed form: the clamped open spline starts and ends on its end
// points; the uniform periodic one runs from (P0 + 4 P1 + P2) / 6 to (P2 + 4 P3 + P4) / 6; the
// closed one passes (P[i-1] + 4 P[i] + P[i+1]) / 6 at each control point, wrapping round. The
// last spline made is current and drawn in the highlight colour.
TEST_F(createSessionTest, SplinesPassTheirClosedFormPoints) {
    RunSession("splines");
    ExpectLit({{-9, -6}, {-4, -6}});
    ExpectLit({{-4.0f / 3, -1}, {4.0f / 3, -5}});
    ExpectLit({{29.0f / 6, -4}, {29.0f / 6, 0}, {49.0f / 6, 0}, {49.0f / 6, -4}});
    ExpectDark({{-6.5f, -4}, {6.5f, -2}});
    EXPECT_GT(Blue({49.0f / 6, 0}), 0) << "the current spline is highlighted";
    EXPECT_EQ(Blue({-9, -6}), 0);
}

// The square of control points (-4, -4), (4, -4), (4, 4), (-4, 4) after (-4, -4) was dragged to
// (-8, -6) and (4, 4) to (6, 6): the loop passes (P[i-1] + 4 P[i] + P[i+1]) / 6 of the moved
// points, and no longer where the square's loop passed.
TEST_F(createSessionTest, DraggedControlPointsReshapeTheSpline) {
    RunSession("spline_drag");
    ExpectLit({{-16.0f / 3, -4}, {7.0f / 3, -8.0f / 3}, {4, 4}, {-3, 8.0f / 3}});
    ExpectDark({{-8.0f / 3, -8.0f / 3}, {8.0f / 3, 8.0f / 3}});
}

// The x-y view shows the sweeps in wireframe from above: the prism's edges over the square
// (-8, 0.5) to (-4, 3), and the surface of revolution's circles at the heights of the profile
// (2, -3), (4, -2), (3, -0.5) with its meridians, the one at 90 degrees on x = 0 and the one at
// 60 degrees at half the radius. The perspective view shows both, smooth.
TEST_F(createSessionTest, SweepsCoverWhatTheirCurvesSweep) {
    RunSession("sweeps");
    ExpectLit({{-6, 0.5f}, {-4, 1.75f}, {-6, 3}, {-8, 1.75f}});
    ExpectDark({{-6, 1.75f}});
    ExpectLit({{0, -3}, {-3.5f, -2}, {3.5f, -2}, {0, -0.5f}, {0, -1.25f}, {1.75f, -1.25f}});
    ExpectDark({{1, -1.25f}, {0, 1}});
    EXPECT_GT(LitPixels(*picture, 0, host.ViewWindow(1).Y()), 2000) << "the perspective view";
}

}  // namespace
}  // namespace tarn
