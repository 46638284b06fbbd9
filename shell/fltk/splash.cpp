#include "shell/fltk/splash.h"

#include <FL/Fl.H>
#include <FL/Fl_Gl_Window.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <chrono>

#include "shell/fixed_controls.h"
#include "shell/fltk/fltk_fonts.h"

namespace tarn {

namespace {

constexpr int kSplashWidth = 400;
constexpr int kSplashHeight = 300;

// Longest wait for the picture's first drawing.
constexpr double kSplashDrawLimit = 0.5;

}  // namespace

// The loading picture: a sky fading into a lake below wire-frame hills, the name and a note.
class splashScreen::picture final : public Fl_Window {
public:
    picture(int x, int y) : Fl_Window(x, y, kSplashWidth, kSplashHeight, "Tarn: loading") {
        border(0);
        // Constructing an Fl_Window makes it the current group; without end() widgets made later
        // would become its children.
        end();
    }
    bool drawn = false;
    void draw() override {
        drawn = true;
        // t runs from 0 in the top row to 254 in the last (299 * 255 / 300), so the colour goes
        // from (20, 40, 90) to (62, 103, 174).
        for (int row = 0; row < h(); ++row) {
            const int t = row * 255 / h();
            fl_color(fl_rgb_color(20 + t / 6, 40 + t / 4, 90 + t / 3));
            fl_xyline(0, row, w());
        }
        DrawHills();
        fl_color(fl_rgb_color(30, 80, 150));
        fl_pie(60, 200, 280, 70, 0, 360);
        fl_color(FL_WHITE);
        fl_font(FL_TIMES_BOLD, 56);
        fl_draw("Tarn", 0, 40, w(), 80, FL_ALIGN_CENTER);
        fl_font(kSansFont, 14);
        fl_draw("Geometric modelling for teaching", 0, 110, w(), 24, FL_ALIGN_CENTER);
        fl_font(kSansFont, 12);
        fl_draw("Loading...", 0, h() - 28, w(), 20, FL_ALIGN_CENTER);
        fl_color(FL_BLACK);
        fl_rect(0, 0, w(), h());
    }

private:
    static void DrawHills() {
        fl_color(fl_rgb_color(200, 220, 240));
        const int peaks[][3] = {{20, 230, 150}, {140, 240, 120}, {250, 380, 160}};
        // Each entry is left foot, right foot and peak y: {20, 230, 150} has its peak at x = 125
        // and seven lines down to x = 20, 55, 90 and so on to 230.
        for (const auto& p : peaks) {
            const int mid = (p[0] + p[1]) / 2;
            for (int k = 0; k <= 6; ++k) {
                const int base = p[0] + (p[1] - p[0]) * k / 6;
                fl_line(mid, p[2], base, 235);
            }
            fl_line(p[0], 235, p[1], 235);
        }
    }
};

splashScreen::splashScreen() {
    int sx = 0, sy = 0, sw = 800, sh = 600;
    Fl::screen_xywh(sx, sy, sw, sh);
    picture_ =
        std::make_unique<picture>(sx + sw / 2 - kSplashWidth / 2, sy + sh / 2 - kSplashHeight / 2);
    picture_->show();
    // Events are served until the picture's first exposure has been drawn, and no longer:
    // Fl::wait returns as soon as it has handled an event, and the flush after it draws the
    // exposure at once (a wait with a fixed slice would draw and then sleep out its slice,
    // keeping the program from building the main window meanwhile).
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kSplashDrawLimit);
    while (!picture_->drawn) {
        const double left =
            std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        Fl::wait(left);
        Fl::flush();
    }
}

splashScreen::~splashScreen() {
    picture_->hide();
    Fl::flush();
}

bool OpenGLAvailable() { return Fl_Gl_Window::can_do(FL_RGB8 | FL_DOUBLE | FL_DEPTH) != 0; }

void ShowNoOpenGL() {
    fl_message_title(kNoOpenGLCaption);
    fl_alert("%s", kNoOpenGLText);
}

}  // namespace tarn
