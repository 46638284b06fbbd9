// The program without a display with a fresh editing state and the x-y view active, for the
// commands that pick and drag in it; scripts speak in world points of that view.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/edit_state.h"
#include "shapes/world.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {

class pickTest : public headlessTest {
protected:
    void SetUp() override {
        headlessTest::SetUp();
        host.Area().ActivateView(1);
    }

    // The session's editing state and mouse modes.
    editState& Edit() { return host.Session()->Commands().edit; }
    interaction& Modes() { return host.Session()->Modes(); }

    world& World() { return host.Area().world; }
    shape* Find(const std::string& name) { return World().FindInWorld(name); }

    // The world point the pixel nearest (x, y) of the x-y view stands for: where a click or a
    // drag aimed at (x, y) really lands.
    point3 Landing(float x, float y) {
        int px = 0, py = 0;
        EXPECT_TRUE(host.OrthographicPixel(x, y, px, py));
        point3 p;
        host.Area().View(1).Display().ScreenRayOrigin(px, py, p);
        return p;
    }

    // A drag line from world point (x1, y1) to (x2, y2) in pixels of the x-y view.
    std::string DragLine(float x1, float y1, float x2, float y2) {
        int a = 0, b = 0, c = 0, d = 0;
        host.OrthographicPixel(x1, y1, a, b);
        host.OrthographicPixel(x2, y2, c, d);
        return "drag " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) +
               " " + std::to_string(d) + " view 1\n";
    }

    // Whether the picture of the views shows a white cross on the pixel of world point (x, y)
    // of the x-y view: its arms white two pixels out each way (a line leaves out its last
    // pixel), the pixels between the arms not.
    bool CrossAt(float x, float y) {
        int px = 0, py = 0;
        if (!host.OrthographicPixel(x, y, px, py)) return false;
        const rgbImage picture = host.Picture();
        px += host.ViewWindow(1).X();
        py += host.ViewWindow(1).Y();
        auto white = [&picture](int u, int v) {
            const unsigned char* p = ImagePixel(picture, u, v);
            return p[0] == 255 && p[1] == 255 && p[2] == 255;
        };
        for (auto [dx, dy] : {std::pair{2, 0}, std::pair{-2, 0}, std::pair{0, 2}, std::pair{0, -2}})
            if (!white(px + dx, py + dy)) return false;
        for (auto [dx, dy] :
             {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}})
            if (white(px + dx, py + dy)) return false;
        return true;
    }

    // Clicks at the world points (x0, y0, x1, y1, ...).
    static std::string Clicks(const std::vector<float>& xy) {
        std::string lines;
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            lines +=
                "click-world " + std::to_string(xy[i]) + " " + std::to_string(xy[i + 1]) + "\n";
        return lines;
    }

    static bool Same(const std::vector<point3>& a, const std::vector<point3>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i], 0)) return false;
        return true;
    }

    static bool Near(const point3& p, const point3& q, float tol = 1e-4f) {
        return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol &&
               std::fabs(p.z - q.z) <= tol;
    }
};

// One dialogue case: a script (with its own expect lines) and the number of shapes it leaves.
struct dialogueCase {
    const char* name;
    std::string script;
    int shapes;
};

inline std::string CaseName(const ::testing::TestParamInfo<dialogueCase>& info) {
    return info.param.name;
}

}  // namespace tarn
