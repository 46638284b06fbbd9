// A world drawn into an offscreen OpenGL context: the rig of the drawing and picking tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "display/display_math.h"
#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "display/view_area.h"
#include "display/vuport.h"
#include "render/context_renderer.h"
#include "render/gl_state.h"
#include "render/lights.h"
#include "render/offscreen_context.h"
#include "render/png_image.h"
#include "render/view_drawing.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

class glWorldTest : public ::testing::Test {
protected:
    static constexpr int kSide = 64;
    int side = kSide;  // of the views made next; Resize the context to match

    void SetUp() override {
        // Mesa's software rasteriser draws on this thread only: its worker threads can be
        // caught mid-start by the leak checker's stop-the-world at exit, which then crashes.
        setenv("LP_NUM_THREADS", "0", 0);
        ASSERT_TRUE(gl.Create(kSide, kSide)) << gl.Error();
        InitViewContext();
    }

    // The x-y view of the square [-4, 4] x [-4, 4]: world (x, y) is pixel
    // (8 (x + 4), 8 (4 - y)).
    tarnVuport& OrthoView() {
        auto d = std::make_unique<orthoDpy>(side, side);
        d->SetWindow(-4, -4, 4, 4);
        return MakeView(std::move(d), OrthographicCamera());
    }

    tarnVuport& PerspView(const camera& cam) {
        return MakeView(std::make_unique<perspDpy>(side, side, MakeFrameShape), cam);
    }

    tarnVuport& MakeView(std::unique_ptr<display> d, const camera& cam) {
        d->lightP = DefaultLight();
        d->SetViewport(1, side, side);
        view = std::make_unique<tarnVuport>(0, std::move(d), cam);
        view->SetViewCamera(cam);
        ContextRenderer(view->Display()).Start();  // the view draws in the context of gl
        return *view;
    }

    template <class S>
    S& Add(std::unique_ptr<S> s, const std::string& name) {
        S& ref = *s;
        std::unique_ptr<shape> owned = std::move(s);
        EXPECT_EQ(w.AddToWorld(owned, name), kAdded);
        return ref;
    }

    rgbImage Draw() {
        DrawView(*view, w, commandOverlay);
        return gl.ReadPixels();
    }

    static std::string Rgb(const rgbImage& image, int x, int y) {
        const unsigned char* p = ImagePixel(image, x, y);
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    }

    static int CountColour(const rgbImage& image, const std::string& rgb) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += Rgb(image, x, y) == rgb;
        return n;
    }

    scriptedDialogue dialogue;
    offscreenContext gl;
    world w;
    std::unique_ptr<tarnVuport> view;
    overlayDrawing2d commandOverlay;  // what a running command would draw over the view
};

}  // namespace tarn
