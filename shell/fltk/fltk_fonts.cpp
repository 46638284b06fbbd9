#include "shell/fltk/fltk_fonts.h"

#include <FL/fl_draw.H>

namespace tarn {

fontMeasures MeasureFonts() {
    fontMeasures m;
    fl_font(kSansFont, kSystemFontSize);
    const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    m.avgCharWidth = static_cast<int>(fl_width(alphabet) / 52.0 + 0.5);
    m.buttonHeight = fl_height() + 2;
    fl_font(kSansBoldFont, kButtonFontSize);
    m.boldTextHeight = fl_height();
    return m;
}

Fl_Font FaceForName(const std::string& name, bool bold) {
    if (name.find("Times") != std::string::npos) return bold ? FL_TIMES_BOLD : kSerifFont;
    return bold ? kSansBoldFont : kSansFont;
}

int BoldTextWidth(const char* text) {
    fl_font(kSansBoldFont, kButtonFontSize);
    return static_cast<int>(fl_width(text) + 0.5);
}

}  // namespace tarn
