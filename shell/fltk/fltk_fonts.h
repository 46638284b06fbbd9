// Fonts and measures of the window layer.
//
// The buttons use an 8-point sans face (the nearest FLTK face to "MS Sans Serif"), bold for
// header buttons and fixed controls; the character-width measures of the layout come from the
// default window font, measured by the main window when it is made.
#pragma once

#include <FL/Enumerations.H>

#include <string>

namespace tarn {

inline constexpr Fl_Font kSansFont = FL_HELVETICA;
inline constexpr Fl_Font kSansBoldFont = FL_HELVETICA_BOLD;
inline constexpr Fl_Font kSerifFont = FL_TIMES;
inline constexpr Fl_Fontsize kButtonFontSize = 11;  // 8 points at 96 dots per inch
inline constexpr Fl_Fontsize kSystemFontSize = 12;

struct fontMeasures {
    int avgCharWidth = 7;     // average character width of the default font
    int buttonHeight = 16;    // character height plus leading of the default font
    int boldTextHeight = 13;  // text height of the bold button font
};

// The measures of the fonts FLTK gives.
fontMeasures MeasureFonts();

// The nearest FLTK face of a font name: a serif for "Times New Roman", else the sans.
Fl_Font FaceForName(const std::string& name, bool bold);

// Width and height of text in the bold button font.
int BoldTextWidth(const char* text);

}  // namespace tarn
