// The program without a display, started for one test, and a script runner over it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "render/png_image.h"
#include "shell/headless/headless_host.h"
#include "shell/session_script.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

// Mesa's software rasteriser draws on the calling thread only: its worker threads could be
// caught mid-start by the leak checker at exit.
inline void UseOneRasteriserThread() { setenv("LP_NUM_THREADS", "0", 0); }

// Pixels of the rows [top, bottom) that are not the black background.
inline int LitPixels(const rgbImage& image, int top, int bottom) {
    int lit = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = ImagePixel(image, x, y);
            if (p[0] + p[1] + p[2] > 0) ++lit;
        }
    return lit;
}

class headlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseOneRasteriserThread();
        std::string why;
        ASSERT_TRUE(host.Start(why)) << why;
    }

    // 0 when every line ran.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return runner.RunScript(in);
    }

    // Questions outside a run would reach this port: none may.
    scriptedDialogue outside;
    headlessHost host;
    sessionRunner runner{host};
};

}  // namespace tarn
