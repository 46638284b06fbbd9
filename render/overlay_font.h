// The small bitmap font of the view overlays: printable ASCII in cells of 6 x 8 pixels, each
// glyph 5 columns of 7 pixels (bit 0 the top row). The rendering layer does not use the window
// toolkit's fonts, so every face the program names is drawn with this one.
#pragma once

#include <string>

namespace tarn {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;
inline constexpr int kFontCellWidth = 6;
inline constexpr int kFontCellHeight = 8;

// The five column bytes of c; characters outside printable ASCII show as '?'.
const unsigned char* GlyphColumns(char c);
// Whether the pixel in column x (0-4) and row y (0-6, top first) of c's glyph is set.
bool GlyphPixel(char c, int x, int y);
// Width and height in pixels of text on one line.
int TextWidth(const std::string& text);
inline int TextHeight() { return kFontCellHeight; }

}  // namespace tarn
