// Clipped 2-D lines from clip coordinates, for shapes that draw on a gdiDevice.
//
// Each clip point gets boundary values, one per side of the clip volume: x, w - x, y, w - y,
// z, w - z (the orthographic display uses the first four with w = 1). A negative value sets
// that side's bit in the outcode. A segment is trivially rejected when both ends share a bit,
// drawn when both codes are 0, and otherwise cut parametrically (Liang-Barsky): each side the
// previous point violates raises the entry parameter, each side the new point violates lowers
// the exit parameter. The previous point stays stored between calls, so a polyline is its
// first point with draw off followed by the others with draw on.
#pragma once

#include "shapes/display.h"

namespace tarn {

class clipPen {
public:
    // sides: 6 for a perspective clip volume, 4 for the orthographic unit square.
    explicit clipPen(int sides) : sides_(sides) {}

    void LineTo(const display& dpy, gdiDevice& device, const clipPoint& clip, bool draw);
    void Segment(const display& dpy, gdiDevice& device, const clipPoint& c1, const clipPoint& c2);

private:
    struct end {
        clipPoint p;
        float b[6] = {0, 0, 0, 0, 0, 0};
        int code = 0;
    };
    end Classify(const clipPoint& clip) const;
    void DrawClipped(const display& dpy, gdiDevice& device, const end& next) const;

    int sides_;
    end prev_;
};

}  // namespace tarn
