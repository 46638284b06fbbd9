// 2-D drawings over a view's GL image: text, crosses at control points and arrows for
// normals, all in pixels of the view (y growing downwards) and clipped to its client area.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/frame.h"
#include "shapes/display.h"
#include "shapes/gdi_device.h"

namespace tarn {

inline constexpr std::uint32_t kViewForeground = 0xFFFFFF;  // white
inline constexpr std::uint32_t kViewTextColour = 0xFFFFFF;  // white

// Style 0: count characters of text in one line at (x, y); style 1: one character below the
// other, each a text height lower. Other styles: "Unknown style in WriteString!".
void WriteString(gdiDevice& device, int style, int x, int y, int count, const std::string& text,
                 std::uint32_t colour = kViewTextColour);
// count characters of text at (x, y) in the view's text colour.
void DrawText(gdiDevice& device, int x, int y, const std::string& text, int count);
// Liang-Barsky clipping of the segment to x in [0, width + 1 - 0.001] and y in
// [0, height + 1 - 0.001] of d's view; the kept part replaces the ends (floored). False when
// nothing is left.
bool ClipSegmentToView(const display& d, int& x1, int& y1, int& x2, int& y2);
// A cross of strokes 3 pixels long each way from (px, py), in the foreground colour.
void DrawCross(gdiDevice& device, const display& d, int px, int py);
// A cross at each of the n points (local to f) that d shows.
void DrawControlPoints(gdiDevice& device, const display& d, int n, const point3* points,
                       const frame& f);
// An arrow from p to p + 2 direction (world coordinates) with a two-stroke head.
void DrawArrow(gdiDevice& device, const display& d, const point3& p, const vector3& direction);

}  // namespace tarn
