// The point body that point sets and polygonal curves keep, and the services they share over
// it: its world image, its listing lines, the 2-D drawing of points and polylines through a
// display, the screen positions picking compares, and the OpenGL attribute set-up of points and
// lines.
//
// Points are in the shape's own coordinates; the shape's frame places them in the world.
// Arrays read from a world image are bounded by what the input can still hold and are filled
// in steps, so a forged count never allocates more than the bytes actually present.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"

namespace tarn {

class gdiDevice;
class imageReader;
class imageWriter;
class renderContext;
class shape;
struct pickRecord;

struct pointBody {
    bool wasMoved = false;  // moved since last projected for the 2-D drawing path
    std::vector<point3> points;

    int NumPoints() const { return static_cast<int>(points.size()); }
};

// --- world image ---
// The 16-byte body image: 0 wasMoved, 1-3 reserved, 4 points link, 8 numPoints, 12 zero.
bool WritePointBodyImage(imageWriter& out, const pointBody& body);
// Reads the 16-byte image; numPoints is bounded by what 12-byte points the input can hold.
bool ReadPointBodyImage(imageReader& in, pointBody& body, std::int32_t& numPoints);
bool WritePoints(imageWriter& out, const std::vector<point3>& points);
bool ReadPoints(imageReader& in, std::int32_t n, std::vector<point3>& points);
// n signed 32-bit integers, bounded and filled in steps like the points.
bool ReadInts(imageReader& in, std::int32_t n, std::vector<std::int32_t>& values);

// --- listing ---
// The body lines, the first continuing the caller's line: "    wasMoved:  " TRUE/FALSE,
// "    numPoints   :  " n, one "      x,y,z" line per point, then an empty line.
void PrintPointBody(std::ostream& out, const pointBody& body);

// --- 2-D drawing ---
// Sets each point's pixel to the hue when the display maps it onto the screen.
void DrawPointsGdi(gdiDevice& device, display& d, const frame& f, const pointBody& body,
                   std::uint32_t hue);
// The pen of a line shape (copy mode).
void SelectLinePen(gdiDevice& device, int lnStyle, int lnWidth, std::uint32_t hue);
// Clip points of the local points first..last (inclusive) under the composed transform m.
void DrawClippedPolyline(gdiDevice& device, display& d, const frame& m,
                         const std::vector<point3>& points, int first, int last);

// --- picking ---
// Screen position (pixels, y downwards) of a clip point in front of the eye; false behind it.
bool ClipToPickPixel(const display& d, const clipPoint& c, point3& pixel);
// Squared pixel distance of pixel from the pick record's cursor.
float CursorDistance2(const pickRecord& pick, const point3& pixel);
// The segment test of picking: when the cursor is nearer to the screen segment a-b (given by
// local indices ia, ib) than the best so far, the record takes the segment.
struct segmentPicker {
    shape& picked;
    display& d;
    pickRecord& pick;
    const frame& world;  // the shape's frame
    frame clip;          // composed world-to-clip transform of the shape
    const std::vector<point3>& points;
    bool recorded = false;

    segmentPicker(shape& s, display& dpy, pickRecord& record, const std::vector<point3>& pts);
    void Test(int ia, int ib, int segmentIndex, int subIndex);
    // After a recorded segment: the nearest of the given points the display accepts.
    void PickNearestPoint(int index);
};

// --- OpenGL drawing ---
// Whether a point set, curve or frame object is drawn now: with lighting on only when its
// shown-when-lit flag is set.
bool ShownNow(const renderContext& context, bool shownWhenLit);
// Lighting and texturing off around the drawing of points and lines: Begin before, End after.
void BeginUnlit(renderContext& context);
void EndUnlit(renderContext& context);
// Colour, width and stipple of a line shape.
void SetLineAttributes(renderContext& context, std::uint32_t hue, int lnWidth, int lnStyle);

}  // namespace tarn
