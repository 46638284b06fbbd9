#include "shapes/discrete/point_body.h"

#include <algorithm>
#include <ostream>

#include "shapes/gdi_device.h"
#include "shapes/image_io.h"
#include "shapes/pick_record.h"
#include "shapes/render_context.h"
#include "shapes/shape.h"

namespace tarn {

namespace {

// Elements allocated per step while an array is read.
constexpr std::int32_t kReadStep = 4096;

}  // namespace

// --- world image ---

bool WritePointBodyImage(imageWriter& out, const pointBody& body) {
    // The flag, 3 reserved bytes, link, count and 4 zero bytes make 16 bytes, which
    // ReadPointBodyImage must consume in the same order.
    out.Bool(body.wasMoved);
    out.Zeros(3);
    out.Link(!body.points.empty());
    out.I32(body.NumPoints());
    return out.Zeros(4);
}

bool ReadPointBodyImage(imageReader& in, pointBody& body, std::int32_t& numPoints) {
    bool moved = false;
    std::int32_t n = 0;
    in.Bool(moved);
    in.Skip(3 + 4);
    in.I32(n);
    if (!in.Skip(4)) return false;
    // The outputs are set only after the last skip succeeded. The count is handed on unchecked,
    // and ReadPoints tests it against the image.
    body.wasMoved = moved;
    numPoints = n;
    return true;
}

bool WritePoints(imageWriter& out, const std::vector<point3>& points) {
    for (const point3& p : points) {
        out.F32(p.x);
        out.F32(p.y);
        out.F32(p.z);
    }
    return out.Ok();
}

bool ReadPoints(imageReader& in, std::int32_t n, std::vector<point3>& points) {
    points.clear();
    if (!in.CanAllocate(n, 12)) {
        in.Fail();
        return false;
    }
    while (in.Ok() && static_cast<std::int32_t>(points.size()) < n) {
        const std::int32_t step = std::min(kReadStep, n - static_cast<std::int32_t>(points.size()));
        const std::size_t old = points.size();
        points.resize(old + static_cast<std::size_t>(step));
        for (std::size_t i = old; i < points.size(); ++i) {
            in.F32(points[i].x);
            in.F32(points[i].y);
            in.F32(points[i].z);
        }
    }
    return in.Ok();
}

bool ReadInts(imageReader& in, std::int32_t n, std::vector<std::int32_t>& values) {
    values.clear();
    if (!in.CanAllocate(n, 4)) {
        in.Fail();
        return false;
    }
    while (in.Ok() && static_cast<std::int32_t>(values.size()) < n) {
        const std::int32_t step = std::min(kReadStep, n - static_cast<std::int32_t>(values.size()));
        const std::size_t old = values.size();
        values.resize(old + static_cast<std::size_t>(step));
        for (std::size_t i = old; i < values.size(); ++i) in.I32(values[i]);
    }
    return in.Ok();
}

// --- listing ---

void PrintPointBody(std::ostream& out, const pointBody& body) {
    out << "    wasMoved:  " << TrueText(body.wasMoved) << "\n";
    out << "    numPoints   :  " << body.NumPoints() << "\n";
    for (const point3& p : body.points) out << "      " << p.x << "," << p.y << "," << p.z << "\n";
    out << "\n";
}

// --- 2-D drawing ---

void DrawPointsGdi(gdiDevice& device, display& d, const frame& f, const pointBody& body,
                   std::uint32_t hue) {
    for (const point3& p : body.points) {
        const point3 w = ApplyToPoint(f, p);
        // A point that the display cannot place is left out.
        int pixel[2] = {0, 0};
        if (d.WorldToScreen(w.x, w.y, w.z, pixel)) device.SetPixel(pixel[0], pixel[1], hue);
    }
}

void SelectLinePen(gdiDevice& device, int lnStyle, int lnWidth, std::uint32_t hue) {
    // The device may still be in XOR mode, in which lines would mix with the picture instead of
    // covering it.
    device.SetXorMode(false);
    device.SetPen(lnStyle, lnWidth, hue);
}

void DrawClippedPolyline(gdiDevice& device, display& d, const frame& m,
                         const std::vector<point3>& points, int first, int last) {
    // The flag is false only for the first point, which has no predecessor to connect to. The
    // range 3..5 gives three calls and two segments.
    for (int i = first; i <= last; ++i)
        d.ClipLineTo(device, ApplyHomogeneous(m, points[static_cast<std::size_t>(i)]), i > first);
}

// --- picking ---

bool ClipToPickPixel(const display& d, const clipPoint& c, point3& pixel) {
    // With w near zero or negative the division would blow up or mirror the point, so it is
    // refused and pixel stays unset.
    if (c.w <= kTol) return false;
    const float u = c.x / c.w, v = c.y / c.w;
    // v grows upwards but pixel rows grow downwards. In an 800 by 600 window u = 0.5 and v = 0.25
    // give pixel (400, 450). Values outside 0..1 are kept, so a segment end may lie off the
    // window.
    pixel = {u * static_cast<float>(d.width),
             static_cast<float>(d.height) - v * static_cast<float>(d.height), 0};
    return true;
}

float CursorDistance2(const pickRecord& pick, const point3& pixel) {
    const float dx = pixel.x - static_cast<float>(pick.pixelX);
    const float dy = pixel.y - static_cast<float>(pick.pixelY);
    return dx * dx + dy * dy;
}

segmentPicker::segmentPicker(shape& s, display& dpy, pickRecord& record,
                             const std::vector<point3>& pts)
    : picked(s), d(dpy), pick(record), world(s.frameOf), points(pts) {
    d.ComposeWclipTr(world, clip);
}

void segmentPicker::Test(int ia, int ib, int segmentIndex, int subIndex) {
    const point3& a = points[static_cast<std::size_t>(ia)];
    const point3& b = points[static_cast<std::size_t>(ib)];
    point3 pa, pb;
    if (!ClipToPickPixel(d, ApplyHomogeneous(clip, a), pa)) return;
    if (!ClipToPickPixel(d, ApplyHomogeneous(clip, b), pb)) return;
    const float dist =
        SegmentDistance2(static_cast<float>(pick.pixelX), static_cast<float>(pick.pixelY), pa, pb);
    if (dist >= pick.segmentDist) return;
    pick.shapeP = &picked;
    pick.kind = 2;
    pick.segmentEnd[0] = ApplyToPoint(world, a);
    pick.segmentEnd[1] = ApplyToPoint(world, b);
    pick.segmentIndex = segmentIndex;
    pick.segmentSubIndex = subIndex;
    pick.segmentDist = dist;
    recorded = true;
}

void segmentPicker::PickNearestPoint(int index) {
    const clipPoint c = ApplyHomogeneous(clip, points[static_cast<std::size_t>(index)]);
    float u = 0, v = 0;
    if (!d.ClipToVuport(c, u, v)) return;
    const point3 pixel{u * static_cast<float>(d.width),
                       static_cast<float>(d.height) - v * static_cast<float>(d.height), 0};
    const float dist2 = CursorDistance2(pick, pixel);
    if (dist2 >= pick.vertexDist2) return;
    pick.worldPoint = ApplyToPoint(world, points[static_cast<std::size_t>(index)]);
    pick.index = index;
    pick.vertexDist2 = dist2;
}

// --- OpenGL drawing ---

bool ShownNow(const renderContext& context, bool shownWhenLit) {
    // An unlit context shows the shape regardless of the flag.
    return !context.LightingOn() || shownWhenLit;
}

void BeginUnlit(renderContext& context) {
    // EndUnlit reverses only the lit branch, so texturing stays off after the other one. Lighting
    // must not change between the two calls, or the unlit state would not be matched.
    if (context.LightingOn())
        context.SetUnlit(true);
    else
        context.DisableTexturing();
}

void EndUnlit(renderContext& context) {
    if (context.LightingOn()) context.SetUnlit(false);
}

void SetLineAttributes(renderContext& context, std::uint32_t hue, int lnWidth, int lnStyle) {
    context.SetColour(hue);
    context.SetLineWidth(static_cast<float>(lnWidth));
    // The style goes unchanged into the stipple, as it goes into the pen in SelectLinePen.
    context.SetLineStipple(1, lnStyle);
}

}  // namespace tarn
