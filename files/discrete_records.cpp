// The records of point sets, polylines, polyhedra and discrete quadrics.
#include <vector>

#include "files/record_lines.h"
#include "files/record_readers.h"
#include "shapes/curves/pcurve.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/quadric.h"
#include "shell/dialogue/dialogue.h"

namespace tarn::records {

namespace {

// The texts of a record made of a count line and that many point lines.
struct pointListTexts {
    // The readers fill these four by position in a braced list, so a change of their order must be
    // made in those lists too.
    const char* missingCount;
    const char* invalidCount;
    const char* missingPoint;
    const char* invalidPoint;
};

// A count line, then the points; a count below 1 is invalid.
bool ReadPointList(dataLines& lines, const pointListTexts& texts, std::vector<point3>& points) {
    int n = 0;
    if (!IntLine(lines, n, texts.missingCount)) return false;
    // IntLine is given no range, so the lower bound is tested here: a count of 0 or less ends the
    // record before a point line is read.
    if (n < 1) {
        SetStatusMessage(texts.invalidCount);
        return false;
    }
    return PointLines(lines, n, points, texts.missingPoint, texts.invalidPoint);
}

// A resolution line whose value must lie in [lowest, highest].
bool ReadResolution(dataLines& lines, int lowest, int highest, int& res, const char* missing,
                    const char* invalid) {
    // res may already hold the refused value when this function returns false, so callers use it
    // only after true.
    if (!IntLine(lines, res, missing)) return false;
    // Both ends belong to the range: with a lowest of 4, a resolution of 4 is taken and 3 is
    // refused.
    if (res >= lowest && res <= highest) return true;
    SetStatusMessage(invalid);
    return false;
}

// The texts of the cone and cylinder records.
struct cylConeTexts {
    // Filled by position like pointListTexts. The solid flag has no text for an invalid value
    // because each integer that can be read is accepted.
    const char* missingSize;
    const char* invalidSize;
    const char* missingRes;
    const char* invalidRes;
    const char* missingSolid;
};

// Radius and height, resolution, solid flag (solid exactly when 1). The resolution starts at
// three sides, the fewest that enclose a volume, as SetRes asks.
bool ReadCylCone(dataLines& lines, const cylConeTexts& texts, cylConeParams& p) {
    float rh[2];
    if (!FloatsLine(lines, 2, rh, texts.missingSize, texts.invalidSize)) return false;
    int res = 0, solid = 0;
    if (!ReadResolution(lines, 3, kMaxCylConeRes, res, texts.missingRes, texts.invalidRes))
        return false;
    if (!IntLine(lines, solid, texts.missingSolid)) return false;
    p = cylConeParams{rh[0], rh[1], res, solid == 1};
    return true;
}

}  // namespace

// Reads three integers, then n pairs of lines, each a point followed by its label text. The first
// integer becomes a flag of the shape, true for anything but 0; the second is the size given to
// each label; the third is n.
std::unique_ptr<shape> ReadLabels(dataLines& lines) {
    int head[3];
    if (!IntsLine(lines, 3, head, "Error reading data for dpoints!", "Invalid data for dpoints!"))
        return nullptr;
    const int size = head[1], n = head[2];
    // Zero is allowed here, unlike in ReadPointList: with n = 0 the loop is skipped and the shape
    // is built from two empty lists.
    if (size < 0 || n < 0) {
        SetStatusMessage("Invalid data for dpoints!");
        return nullptr;
    }
    std::vector<point3> points;
    std::vector<pointLabel> labels;
    // The lists grow as lines arrive instead of being sized from n, so a count far larger than the
    // file fails at the first missing line without claiming memory for it all.
    for (int i = 0; i < n; ++i) {
        point3 p;
        if (!PointLine(lines, p, "Error reading points for dpoints!",
                       "Invalid points for dpoints!"))
            return nullptr;
        std::string text;
        if (!Line(lines, text, "Error reading label for dpoints!")) return nullptr;
        points.push_back(p);
        pointLabel label;
        // Both lists grow by one in each turn, so i is also the index of the point just added;
        // three points get labels with px 0, 1 and 2. Adding to only one list would break this
        // pairing.
        label.px = i;
        label.txt = std::move(text);
        label.size = size;
        labels.push_back(std::move(label));
    }
    return std::make_unique<lbldPoints>(head[0] != 0, std::move(points), std::move(labels));
}

// A count of 1 is accepted, since ReadPointList refuses only counts below 1.
std::unique_ptr<shape> ReadPolyCurve(dataLines& lines) {
    std::vector<point3> points;
    if (!ReadPointList(
            lines,
            {"Error reading data for polyCurve!", "Invalid count for points in polyCurve!",
             "Error reading point for polyCurve!", "Invalid point for polyCurve!"},
            points))
        return nullptr;
    return std::make_unique<polyCurve>(std::move(points));
}

// n counts lines of six floats, not points, which is why ReadPointList with its one point per line
// does not serve here.
std::unique_ptr<shape> ReadMultiCurve(dataLines& lines) {
    int n = 0;
    if (!IntLine(lines, n, "Error reading data for multiCurve!")) return nullptr;
    if (n < 1) {
        SetStatusMessage("Invalid count for points in multiCurve!");
        return nullptr;
    }
    std::vector<point3> points;
    for (int i = 0; i < n; ++i) {
        float v[6];
        if (!FloatsLine(lines, 6, v, "Error reading point for multiCurve!",
                        "Invalid segment for multiCurve!"))
            return nullptr;
        // Segment i takes places 2i and 2i + 1, so n = 2 gives four points, with the second
        // segment at 2 and 3. The shape gets this flat list without a separate count, so the two
        // ends must stay next to each other.
        points.push_back({v[0], v[1], v[2]});
        points.push_back({v[3], v[4], v[5]});
    }
    return std::make_unique<multiCurve>(std::move(points));
}

std::unique_ptr<shape> ReadDcircle(dataLines& lines) {
    float r = 0;
    int res = 0;
    if (!FloatLine(lines, r, "Error reading radius for discrete circle!")) return nullptr;
    // The radius line comes before the resolution line, and a failure in either returns null
    // before a circle is built.
    if (!ReadResolution(lines, 2, kMaxCurveRes, res,
                        "Error reading resolution for discrete circle!",
                        "Invalid resolution for discrete dcircle!"))
        return nullptr;
    return std::make_unique<dcircle>(r, res);
}

std::unique_ptr<shape> ReadBlock(dataLines& lines) {
    float v[3];
    if (!FloatsLine(lines, 3, v, "Error reading data for block!", "Invalid parameters for block!"))
        return nullptr;
    return std::make_unique<block>(v[0], v[1], v[2]);
}

// The record has the same layout as that of a polyCurve; only the texts and the shape built
// differ, so a change to ReadPointList affects both.
std::unique_ptr<shape> ReadFacet(dataLines& lines) {
    std::vector<point3> points;
    if (!ReadPointList(lines,
                       {"Error reading data for facet!", "Invalid count for points in facet!",
                        "Error reading point for facet!", "Invalid point for facet!"},
                       points))
        return nullptr;
    return std::make_unique<facet>(std::move(points));
}

std::unique_ptr<shape> ReadDsphere(dataLines& lines) {
    float r = 0;
    int res = 0;
    if (!FloatLine(lines, r, "Error reading radius for discrete sphere!")) return nullptr;
    // The lowest resolution is 4 here, against 2 for circles, cones and cylinders.
    if (!ReadResolution(lines, 4, kMaxSphereRes, res,
                        "Error reading resolution for discrete sphere!",
                        "Invalid resolution for discrete sphere!"))
        return nullptr;
    return std::make_unique<dsphere>(r, res);
}

std::unique_ptr<shape> ReadDcone(dataLines& lines) {
    // p counts as filled only when ReadCylCone returns true; the early return keeps it from being
    // used otherwise.
    cylConeParams p;
    if (!ReadCylCone(
            lines,
            {"Error reading radius/height for discrete cone!",
             "Bad radius/height parameters for discrete cone!",
             "Error reading resolution for discrete cone!", "Invalid resolution for discrete cone!",
             "Error reading solid flag for discrete cone!"},
            p))
        return nullptr;
    return std::make_unique<dcone>(p.r, p.h, p.res, p.solid);
}

std::unique_ptr<shape> ReadDcylinder(dataLines& lines) {
    cylConeParams p;
    if (!ReadCylCone(lines,
                     {"Error reading radius/height for discrete cylinder!",
                      "Bad radius/height parameters for discrete cylinder!",
                      "Error reading resolution for discrete cylinder!",
                      "Invalid resolution for discrete cylinder!",
                      "Error reading solid flag for discrete cylinder!"},
                     p))
        return nullptr;
    // The arguments follow the order of the record's lines, as for dcone; both rely on ReadCylCone
    // having checked the resolution.
    return std::make_unique<dcylinder>(p.r, p.h, p.res, p.solid);
}

}  // namespace tarn::records
