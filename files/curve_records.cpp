// The records of parametric curves: ellipses, circles, parametric cubic splines, rational
// B-splines and uniform cubic B-splines.
#include <cstdint>
#include <vector>

#include "files/number_parse.h"
#include "files/record_lines.h"
#include "files/record_readers.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/pcurve.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbs_eval.h"
#include "shapes/curves/rbspline.h"
#include "shell/dialogue/dialogue.h"

namespace tarn::records {

std::unique_ptr<shape> ReadEllipse(dataLines& lines) {
    float ab[2];
    if (!FloatsLine(lines, 2, ab, "Error reading data for ellipse!",
                    "Invalid parameters for ellipse!"))
        return nullptr;
    return std::make_unique<ellipse>(ab[0], ab[1]);
}

std::unique_ptr<shape> ReadCircle(dataLines& lines) {
    float r = 0;
    if (!FloatLine(lines, r, "Error reading radius for circle!")) return nullptr;
    return std::make_unique<circle>(r);
}

// ctyp, h, planar (2: planar), n segments; n + 1 break points; 4 n coefficient lines, four per
// segment; the marker of the auxiliary points ("*": none) and, unless "*", 4 n points, kept
// only for type 4.
std::unique_ptr<shape> ReadPmspline(dataLines& lines) {
    int head[4];
    if (!IntsLine(lines, 4, head, "Error reading parametric spline parameters!",
                  "Invalid parameters for parametric spline!"))
        return nullptr;
    // The planar field is kept as read: 2 is planar, any other value nonplanar.
    const int ctyp = head[0], h = head[1], ndim = head[2], n = head[3];
    if (n < 1) {
        SetStatusMessage("Invalid parameters for parametric spline!");
        return nullptr;
    }
    if (!PmsCtypValid(ctyp)) {
        SetStatusMessage("Invalid ctype for this parametric spline!");
        return nullptr;
    }
    std::vector<float> breaks;
    if (!ValueList(lines, std::int64_t{n} + 1, breaks,
                   "Error reading break points of parametric spline!"))
        return nullptr;
    std::vector<float> xs, ys, zs;
    for (std::int64_t i = 0; i < 4 * std::int64_t{n}; ++i) {
        point3 c;
        if (!PointLine(lines, c, "Invalid coefficients for parametric spline!",
                       "Invalid coefficients for parametric spline!"))
            return nullptr;
        xs.push_back(c.x);
        ys.push_back(c.y);
        zs.push_back(c.z);
    }
    std::string marker;
    if (!Line(lines, marker, "Invalid auxP for parametric spline!")) return nullptr;
    std::vector<point3> aux;
    const bool hasAux = marker[0] != '*';
    if (hasAux) {
        if (ctyp != 4) SetStatusMessage("Wrong ctyp in parametric spline case!");
        if (!PointLines(lines, 4 * std::int64_t{n}, aux,
                        "Invalid control points for parametric spline!",
                        "Invalid control points for parametric spline!"))
            return nullptr;
    }
    const float first = breaks.front(), last = breaks.back();
    std::unique_ptr<pmspline> s =
        PmsplineP(ctyp, h, ndim, std::move(breaks), std::move(xs), std::move(ys), std::move(zs));
    if (!s) return nullptr;
    if (hasAux && ctyp == 4) s->auxP = std::make_unique<std::vector<point3>>(std::move(aux));
    s->SetDomain(first, last);
    return s;
}

// formNo, K, M, planar, closed, polynomial, periodic; K + M + 2 knots, K + 1 weights, K + 1
// control points, the normal.
std::unique_ptr<shape> ReadRbspline(dataLines& lines) {
    int head[7];
    if (!IntsLine(lines, 7, head, "Error reading rational B-spline parameters!",
                  "Invalid parameters for rational B-spline!"))
        return nullptr;
    const int K = head[1], M = head[2];
    if (M < 0 || K < M) {
        SetStatusMessage("Invalid parameters for rational B-spline!");
        return nullptr;
    }
    if (M > kMaxRbsKnotIndex || std::int64_t{K} + M + 1 > kMaxRbsKnotIndex) {
        SetStatusMessage("Rbspline arrays too small!");
        return nullptr;
    }
    std::vector<float> knots, weights;
    if (!ValueList(lines, K + M + 2, knots, "Error reading knots of rational B-spline!"))
        return nullptr;
    if (!ValueList(lines, K + 1, weights, "Error reading weights of rational B-spline!"))
        return nullptr;
    std::vector<point3> points;
    if (!PointLines(lines, K + 1, points, "Invalid control points for rational B-spline!",
                    "Invalid control points for rational B-spline!"))
        return nullptr;
    point3 normal;
    if (!PointLine(lines, normal, "Error reading normal for rational B-spline!",
                   "Invalid normal for rational B-spline!"))
        return nullptr;
    const rbsFlags flags{head[0], head[3], head[4], head[5], head[6]};
    const float first = knots.front(), last = knots.back();
    std::unique_ptr<rbspline> s =
        RbsplineP(flags, K, M, std::move(knots), std::move(weights), std::move(points), normal);
    if (!s) return nullptr;
    s->SetDomain(first, last);
    return s;
}

// n control points [type [plane marker]]: type 0 clamped, 1 uniform open, 2 uniform closed;
// a plane marker 2 puts the curve in the x-y plane.
std::unique_ptr<shape> ReadBzcurve(dataLines& lines) {
    (void)lines;
    SetStatusMessage("Reading Bezier curves not yet implemented!");
    return nullptr;
}

std::unique_ptr<shape> ReadBspline(dataLines& lines) {
    std::string line;
    if (!Line(lines, line, "Error reading B-spline parameters!")) return nullptr;
    int head[3] = {0, 0, 0};
    const int count = ParseInts(line, 3, head);
    const int n = head[0], type = head[1], plane = head[2];
    if (count < 1 || n < 0) {
        SetStatusMessage("Invalid parameters for B-spline!");
        return nullptr;
    }
    if (type < 0 || type > 2) {
        SetStatusMessage("Invalid type for B-spline!");
        return nullptr;
    }
    std::vector<point3> points;
    if (!PointLines(lines, n, points, "Error reading control points for B-spline!",
                    "Invalid control points for B-spline!"))
        return nullptr;
    std::unique_ptr<rbspline> s;
    if (type == 0) {
        s = ClampedBsplineP(std::move(points), kRbsplineRes);
    } else if (type == 1) {
        s = UniformBsplineP(std::move(points), kRbsplineRes);
    } else {
        // The closed maker wraps the points given and expects the first repeated at the end;
        // too few points go to it as they are, for its alert.
        if (points.size() >= 4) points.push_back(points.front());
        s = ClosedBsplineP(std::move(points), kRbsplineRes);
    }
    if (!s) return nullptr;
    if (plane == 2) {
        s->props.planar = 2;
        s->nrml = {0, 0, 1};
    }
    return s;
}

}  // namespace tarn::records
