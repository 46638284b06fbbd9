// The records of parametric surfaces: spheres, parametric spline surfaces, rational B-spline
// surfaces and Bezier patches.
#include <cstdint>
#include <vector>

#include "files/record_lines.h"
#include "files/record_readers.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbs_surf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/surfaces/rvsurf.h"
#include "shell/dialogue/dialogue.h"

namespace tarn::records {

namespace {

// The resolution of a Bezier patch read from a shape file, in both directions.
constexpr int kBezierRecordRes = 8;

// The Bezier net of M x N patches from their 4 x 4 sub-nets, patch (i, j) the (i + j M)th:
// 3 N + 1 rows of 3 M + 1 points; the points neighbouring patches share come from the later.
std::vector<point3> NetOfPatches(int M, int N, const std::vector<point3>& patches) {
    const std::size_t cols = 3 * static_cast<std::size_t>(M) + 1;
    std::vector<point3> net(cols * (3 * static_cast<std::size_t>(N) + 1));
    std::size_t k = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < M; ++i)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    net[(3 * static_cast<std::size_t>(j) + r) * cols + 3 * i + c] = patches[k++];
    return net;
}

}  // namespace

// One radius line: the parametric sphere of that radius.
std::unique_ptr<shape> ReadSphere(dataLines& lines) {
    float r = 0;
    if (!FloatLine(lines, r, "Error reading radius for sphere!")) return nullptr;
    return std::make_unique<sphere>(r);
}

// ctyp, Cartesian flag, nu, nv; the u and v break points; 16 nu nv coefficient lines, sixteen
// per patch; the auxiliary marker ("*": none) and, for ctyp 4, 16 nu nv points.
std::unique_ptr<shape> ReadPmsurf(dataLines& lines) {
    int head[4];
    if (!IntsLine(lines, 4, head, "Error reading parametric spline surface params!",
                  "Invalid parameters for parametric spline surface!"))
        return nullptr;
    const int ctyp = head[0], ptype = head[1], nu = head[2], nv = head[3];
    if (nu < 1 || nv < 1 || std::int64_t{nu} * nv > kMaxPmsurfPatches) {
        SetStatusMessage("Invalid parameters for parametric spline surface!");
        return nullptr;
    }
    if (PmsurfDegree(ctyp) == 0) {
        SetStatusMessage("Bad ctyp in pmsurf!");
        return nullptr;
    }
    std::vector<float> tu, tv;
    if (!ValueList(lines, std::int64_t{nu} + 1, tu,
                   "Error reading u-break pts in parametric spline surface!") ||
        !ValueList(lines, std::int64_t{nv} + 1, tv,
                   "Error reading v-break pts in parametric spline surface!"))
        return nullptr;
    const std::int64_t terms = 16 * std::int64_t{nu} * nv;
    std::vector<float> xs, ys, zs;
    for (std::int64_t k = 0; k < terms; ++k) {
        point3 c;
        if (!PointLine(lines, c, "Invalid coefficients for parametric spline surface!",
                       "Invalid coefficients for parametric spline surface!"))
            return nullptr;
        xs.push_back(c.x);
        ys.push_back(c.y);
        zs.push_back(c.z);
    }
    std::string marker;
    if (!Line(lines, marker, "Invalid auxP for parametric spline surface!")) return nullptr;
    std::vector<point3> patchNets;
    const bool hasAux = marker[0] != '*' && ctyp == 4;
    if (hasAux &&
        !PointLines(lines, terms, patchNets, "Error reading bptsP for parametric spline surface!",
                    "Invalid bptsP for parametric spline surface!"))
        return nullptr;
    std::unique_ptr<pmsurf> s = PmsurfP(ctyp, ptype, nu, nv, std::move(tu), std::move(tv),
                                        std::move(xs), std::move(ys), std::move(zs));
    if (!s) {
        SetStatusMessage("Invalid break points in parametric spline surface!");
        return nullptr;
    }
    if (hasAux) s->auxP = std::make_unique<std::vector<point3>>(NetOfPatches(nu, nv, patchNets));
    return s;
}

// formNo, K1, K2, M1, M2, closed1, closed2, polynomial, periodic1, periodic2; the u knots, the
// v knots, the weights and the control points of the net.
std::unique_ptr<shape> ReadRbsurf(dataLines& lines) {
    int h[10];
    if (!IntsLine(lines, 10, h, "Error reading rational B-spline surface params!",
                  "Invalid parameters for rational B-spline surface!"))
        return nullptr;
    const int K1 = h[1], K2 = h[2], M1 = h[3], M2 = h[4];
    if (M1 < 0 || M2 < 0 || K1 < M1 || K2 < M2) {
        SetStatusMessage("Invalid parameters for rational B-spline surface!");
        return nullptr;
    }
    if (M1 > kMaxRbsurfKnotIndex || M2 > kMaxRbsurfKnotIndex ||
        std::int64_t{K1} + M1 + 1 > kMaxRbsurfKnotIndex ||
        std::int64_t{K2} + M2 + 1 > kMaxRbsurfKnotIndex) {
        SetStatusMessage("Rbsurf arrays too small!");
        return nullptr;
    }
    if (M1 > kMaxRbsurfDegree || M2 > kMaxRbsurfDegree) {
        SetStatusMessage("Cannot handle rbsurf degrees higher than 3!");
        return nullptr;
    }
    const int points = (K1 + 1) * (K2 + 1);
    std::vector<float> u, v, w;
    if (!ValueList(lines, K1 + M1 + 2, u, "Error reading u-knots of rational B-spline surface!") ||
        !ValueList(lines, K2 + M2 + 2, v, "Error reading v-knots of rational B-spline surface!") ||
        !ValueList(lines, points, w, "Error reading weights of rational B-spline surface!"))
        return nullptr;
    std::vector<point3> net;
    if (!PointLines(lines, points, net, "Error reading ctrl pts in rational B-spline surface!",
                    "Invalid ctrl points in rational B-spline surface!"))
        return nullptr;
    const rbsurfFlags flags{h[0], h[5], h[6], h[7], h[8], h[9]};
    std::unique_ptr<rbsurf> s =
        RbsurfP(flags, K1, K2, M1, M2, std::move(u), std::move(v), std::move(w), std::move(net));
    if (!s) {
        SetStatusMessage("Invalid knots in rational B-spline surface!");
        return nullptr;
    }
    return s;
}

// Sixteen control points, the 4 x 4 net row by row: a one-patch Bezier surface at resolution 8.
std::unique_ptr<shape> ReadBzsurf(dataLines& lines) {
    std::vector<point3> net;
    if (!PointLines(lines, 16, net, "Error reading control points for Bezier surface!",
                    "Invalid control points for Bezier surface!"))
        return nullptr;
    return BezierPatchesP(1, 1, std::move(net), kBezierRecordRes, kBezierRecordRes);
}

}  // namespace tarn::records
