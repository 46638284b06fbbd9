// The shipped sessions, each run as `tarn --headless --script` runs it in a directory of its own
// that sees the textures of res/ and the examples of data/: the picture each ends with against
// its golden picture (tests/golden/sessions/NAME.png), and what else its pictures must show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "files/world_image.h"
#include "render/png_image.h"
#include "shell/headless/headless_host.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

// What a run left behind: its pictures by file name, and the other files it wrote.
struct sessionRun {
    std::string errors;
    std::map<std::string, rgbImage> pictures;
    std::vector<std::string> otherFiles;

    const rgbImage* Picture(const std::string& name) const {
        const auto it = pictures.find(name);
        return it == pictures.end() ? nullptr : &it->second;
    }
};

struct shippedSession {
    const char* name;                  // sessions/NAME.tarn
    const char* picture;               // the picture it ends with, held against the golden picture
    int allowedPixels;                 // pixels beyond the tolerance that are let pass
    void (*check)(const sessionRun&);  // further checks on its pictures, or null
};

// Whether a pixel within 2 of (x, y) is not the black background.
bool LitNear(const rgbImage& image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const unsigned char* p = ImagePixel(image, px, py);
            if (p[0] + p[1] + p[2] > 0) return true;
        }
    return false;
}

bool Lit(const rgbImage& image, int x, int y) {
    const unsigned char* p = ImagePixel(image, x, y);
    return p[0] + p[1] + p[2] > 0;
}

// Two blocks fitted into the view: they cover its centre and leave its corners black; nothing
// went to the error stream.
void CheckBlockAndCopy(const sessionRun& run) {
    EXPECT_EQ(run.errors, "");
    const rgbImage* picture = run.Picture("block_and_copy.png");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, headlessHost::kAreaWidth);
    ASSERT_EQ(picture->height, headlessHost::kAreaHeight);
    EXPECT_TRUE(Lit(*picture, 320, 240)) << "the fitted blocks cover the centre";
    for (auto [x, y] : {std::pair{0, 0}, std::pair{639, 0}, std::pair{0, 479}, std::pair{639, 479}})
        EXPECT_FALSE(Lit(*picture, x, y)) << "corner " << x << "," << y;
}

// A world saved, changed and restored draws the picture it drew when it was saved.
void CheckSaveAndRestore(const sessionRun& run) {
    const rgbImage* saved = run.Picture("saved.png");
    const rgbImage* changed = run.Picture("changed.png");
    const rgbImage* restored = run.Picture("restored.png");
    ASSERT_TRUE(saved && changed && restored);
    EXPECT_NE(std::find(run.otherFiles.begin(), run.otherFiles.end(), "world.ima"),
              run.otherFiles.end());
    EXPECT_NE(saved->pixels, changed->pixels) << "the change shows";
    EXPECT_EQ(saved->pixels, restored->pixels);
    EXPECT_TRUE(std::any_of(saved->pixels.begin(), saved->pixels.end(), [](unsigned char c) {
        return c != 0;
    })) << "the world is drawn";
}

// The example movers: the boxes where half a second and a second of ticks take them, and
// nothing moving once the timer has stopped.
void CheckExampleMovers(const sessionRun& run) {
    const rgbImage* start = run.Picture("movers_start.png");
    const rgbImage* half = run.Picture("movers_half.png");
    const rgbImage* later = run.Picture("movers_later.png");
    const rgbImage* stopped = run.Picture("movers_stopped.png");
    const rgbImage* still = run.Picture("movers_still.png");
    ASSERT_TRUE(start && half && later && stopped && still);
    // The x-y view shows 32 pixels a unit with the world's origin at (320, 240). A motion skips
    // maxDelay ticks between two moves. The turning box (delay 5, maxDelay 5) moves on ticks 6,
    // 12, 18, ...: 83 degrees about z in 500 ticks, taking its corner from (7, -7) to
    // (7.80, 6.09); 166 in 1000 ticks, past the top of the view. The box on the path (delay
    // 10, maxDelay 10) moves on ticks 11, 22, ...: 45 steps of 4/128 in 500 ticks, to (0.94, 5)
    // on the square's top side, the box standing outside it up to y 6; 90 in 1000 ticks, to
    // (-5, -3.13) on its left side, the box out to x -6. A step is 10 pixels.
    struct spot {
        const char* what;
        int x, y;
        bool atStart, half, later;
    };
    const spot spots[] = {
        {"turning box at its start", 544, 464, true, false, false},
        {"path box at its start", 512, 384, true, false, false},
        {"turning box after half a second", 570, 45, false, true, false},
        // The path box's sides after 45 steps, and where one of them would be after 44 or 46.
        {"path box after half a second", 318, 64, false, true, false},
        {"path box after half a second", 350, 64, false, true, false},
        {"path box after 46 steps", 308, 64, false, false, false},
        {"path box after 44 steps", 360, 64, false, false, false},
        // Its sides after 90 steps, and where one would be after 89 or 91.
        {"path box after a second", 144, 340, false, false, true},
        {"path box after a second", 144, 372, false, false, true},
        {"path box after 89 steps", 144, 330, false, false, false},
        {"path box after 91 steps", 144, 382, false, false, false},
        {"the path's far corner", 160, 80, true, true, true},
    };
    for (const spot& s : spots) {
        EXPECT_EQ(LitNear(*start, s.x, s.y), s.atStart) << s.what << " (start)";
        EXPECT_EQ(LitNear(*half, s.x, s.y), s.half) << s.what << " (half a second)";
        EXPECT_EQ(LitNear(*later, s.x, s.y), s.later) << s.what << " (later)";
    }
    EXPECT_FALSE(LitNear(*stopped, 160, 80)) << "the path was hidden";
    EXPECT_TRUE(LitNear(*stopped, 144, 372)) << "the path box stays";
    EXPECT_EQ(stopped->pixels, still->pixels) << "nothing moves once the timer has stopped";
}

// SAVE "Object": both files written, and the restored crate and post drawn where they were.
void CheckSaveObject(const sessionRun& run) {
    for (const char* file : {"crate.ima", "spare.ima"})
        EXPECT_NE(std::find(run.otherFiles.begin(), run.otherFiles.end(), file),
                  run.otherFiles.end())
            << file;
    const rgbImage* saved = run.Picture("save_object_saved.png");
    const rgbImage* restored = run.Picture("save_object.png");
    ASSERT_TRUE(saved && restored);
    EXPECT_EQ(saved->pixels, restored->pixels);
}

// RENDER's switches on a red ball, lit by the point light at (5, 10, 10) of the camera, up and
// to the right of the view; a green box inside it. The ball spans about x 166 to 467 and y 89
// to 387 of the picture.
void CheckRenderPanel(const sessionRun& run) {
    const rgbImage* lit = run.Picture("render_lit.png");
    const rgbImage* noLight = run.Picture("render_no_light.png");
    const rgbImage* material = run.Picture("render_material.png");
    const rgbImage* localViewer = run.Picture("render_local_viewer.png");
    const rgbImage* noDepth = run.Picture("render_no_depth.png");
    const rgbImage* last = run.Picture("render_panel.png");
    ASSERT_TRUE(lit && noLight && material && localViewer && noDepth && last);
    const auto at = [](const rgbImage& image, int x, int y) {
        const unsigned char* p = ImagePixel(image, x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const int upperRight[2] = {400, 160}, lowerLeft[2] = {240, 320};
    // Colour material: the hue alone, brighter on the side towards the light, no highlights.
    EXPECT_GT(at(*lit, upperRight[0], upperRight[1])[0], at(*lit, lowerLeft[0], lowerLeft[1])[0]);
    int litGreen = 0, materialGreen = 0;
    for (int y = 120; y < 360; y += 4)
        for (int x = 200; x < 440; x += 4) {
            litGreen = std::max(litGreen, at(*lit, x, y)[1]);
            materialGreen = std::max(materialGreen, at(*material, x, y)[1]);
        }
    EXPECT_EQ(litGreen, 0) << "the box stays inside the ball";
    // Without the light, the global ambient 0.2 of the red alone: 51 everywhere.
    for (const auto& p : {upperRight, lowerLeft})
        EXPECT_EQ(at(*noLight, p[0], p[1]), (std::array<int, 3>{51, 0, 0}));
    // The shape's material has a white specular part: highlights appear, and a local viewer
    // moves them.
    EXPECT_GT(materialGreen, 40);
    EXPECT_NE(material->pixels, localViewer->pixels);
    // Without the depth buffer the box, drawn after the ball, covers its middle.
    EXPECT_EQ(at(*lit, 320, 240)[1], 0);
    EXPECT_GT(at(*noDepth, 320, 240)[1], 200);
    EXPECT_EQ(at(*noDepth, 320, 240)[0], 0);
    EXPECT_EQ(last->pixels, lit->pixels) << "every switch pressed twice comes back";
}

const shippedSession kSessions[] = {
    {"move_and_rotate", "move_and_rotate.png", 40, nullptr},
    {"colour_hide_show", "colour_hide_show.png", 40, nullptr},
    {"texture_from_file", "texture_from_file.png", 40, nullptr},
    {"affix_and_move", "affix_and_move.png", 40, nullptr},
    {"current_frame", "current_frame.png", 40, nullptr},
    {"remove_objects", "remove_objects.png", 40, nullptr},
    {"parametric_quadrics", "parametric_quadrics.png", 40, nullptr},
    // Its refused answers are checked by the script itself.
    {"discrete_quadrics", "discrete_quadrics.png", 40, nullptr},
    {"undo_and_export", "undo_and_export.png", 40, nullptr},
    {"robot_walk", "robot_walk.png", 40, nullptr},
    // A missing cross is 13 pixels: the pictures of crosses allow fewer than that.
    {"point_marks", "point_marks.png", 10, nullptr},
    {"control_points", "control_points.png", 10, nullptr},
    {"block_and_copy", "block_and_copy.png", 40, CheckBlockAndCopy},
    {"save_and_restore", "restored.png", 40, CheckSaveAndRestore},
    {"example_movers", "movers_still.png", 40, CheckExampleMovers},
    // Many small patches: their edges may fall on other pixels with another rasteriser.
    {"spline_surfaces", "spline_surfaces.png", 400, nullptr},
    {"read_shapes", "read_shapes.png", 400, nullptr},
    {"render_panel", "render_panel.png", 40, CheckRenderPanel},
    {"save_object", "save_object.png", 40, CheckSaveObject},
    {"image_names", "image_names.png", 40, nullptr},
};

class ShippedSessionTest : public ::testing::TestWithParam<shippedSession> {};

TEST_P(ShippedSessionTest, RunsAndEndsWithItsPicture) {
    UseOneRasteriserThread();
    namespace fs = std::filesystem;
    const shippedSession& session = GetParam();
    const std::string name = session.name;
    const fs::path home = fs::current_path();
    // Named for this process: other checkouts may run the same session at the same time.
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_session_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* sub : {"data", "res"})
        fs::create_directory_symlink(fs::path(TARN_SOURCE_DIR) / sub, dir / sub);
    fs::current_path(dir);
    std::ostringstream errors;
    const int status = RunHeadlessSession(TARN_SOURCE_DIR "sessions/" + name + ".tarn", errors);
    sessionRun run;
    run.errors = errors.str();
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        if (e.is_symlink()) continue;
        const std::string file = e.path().filename().string();
        if (e.path().extension() != ".png") {
            run.otherFiles.push_back(file);
        } else if (std::optional<rgbImage> picture = ReadPng(file)) {
            run.pictures.emplace(file, std::move(*picture));
        }
    }
    fs::current_path(home);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << run.errors;
    const rgbImage* picture = run.Picture(session.picture);
    ASSERT_NE(picture, nullptr) << session.picture;
    const goldenCheck check =
        CheckGoldenImage(*picture, TARN_SOURCE_DIR "tests/golden/sessions/" + name + ".png", 8,
                         session.allowedPixels);
    EXPECT_TRUE(check.ok) << check.detail;
    if (session.check) session.check(run);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedSessionTest, ::testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn
