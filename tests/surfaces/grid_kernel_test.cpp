// The row kernels of the spline and B-spline surface grids, in each instruction-set copy the
// processor can run, against the surfaces' single-point evaluators at the grid parameters:
// every degree, one and several patches or knot spans, polynomial and rational, grids from a
// single cell to rows long enough for whole vector lanes and their remainders.
#include "shapes/surfaces/grid_kernel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "shapes/surfaces/pms_patch.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbs_surf.h"
#include "shapes/surfaces/rbsurf.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using grid::gridIsa;

float Next(std::uint32_t& state, float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
}

// M x N random patches of type ctyp on uneven break points.
std::unique_ptr<psurface> Patches(int ctyp, int M, int N) {
    std::uint32_t state = 99;
    std::vector<float> TU = {0}, TV = {-1}, c[3];
    for (int i = 0; i < M; ++i) TU.push_back(TU.back() + Next(state, 0.3f, 1.2f));
    for (int j = 0; j < N; ++j) TV.push_back(TV.back() + Next(state, 0.3f, 1.2f));
    for (auto& a : c)
        for (int k = 0; k < 16 * M * N; ++k) a.push_back(Next(state, -1, 1));
    return PmsurfP(ctyp, 0, M, N, TU, TV, c[0], c[1], c[2]);
}

// Clamped knots 0 (M + 1 times), interior knots, 1 (M + 1 times) for K + 1 control points.
std::vector<float> Clamped(int K, int M, std::uint32_t& state) {
    std::vector<float> T(M + 1, 0.0f);
    float t = 0;
    for (int k = 0; k < K - M; ++k) T.push_back(t += Next(state, 0.1f, 1));
    for (float& x : T) x /= t + Next(state, 0.1f, 1);
    T.resize(K + M + 2, 1.0f);
    return T;
}

// A random net of (K1 + 1) x (K2 + 1) points with degrees M1, M2.
std::unique_ptr<psurface> Net(int K1, int K2, int M1, int M2, bool rational) {
    std::uint32_t state = 7;
    std::vector<float> U = Clamped(K1, M1, state), V = Clamped(K2, M2, state), W;
    std::vector<point3> P;
    for (int k = 0; k < (K1 + 1) * (K2 + 1); ++k) {
        P.push_back({Next(state, -2, 2), Next(state, -2, 2), Next(state, -2, 2)});
        W.push_back(Next(state, 0.5f, 2));
    }
    rbsurfFlags f;
    f.polynomial = rational ? 0 : 1;
    return RbsurfP(f, K1, K2, M1, M2, U, V, W, P);
}

void ExpectNear(const vector3& got, const vector3& want, float tol, const char* what, int k) {
    ASSERT_NEAR(got.x, want.x, tol) << what << " " << k;
    ASSERT_NEAR(got.y, want.y, tol) << what << " " << k;
    ASSERT_NEAR(got.z, want.z, tol) << what << " " << k;
}

// Walks the grid of s (a spline or a B-spline surface) at its domain and resolution with the
// copy isa into the arrays given.
void WalkGrid(const psurface& s, int ures, int vres, gridIsa isa, point3* points,
              vector3* vertexNormals, vector3* facetNormals) {
    if (const auto* b = dynamic_cast<const rbsurf*>(&s)) {
        RbsurfGrid(b->View(), b->u0, b->u1, b->v0, b->v1, ures, vres, points, vertexNormals,
                   facetNormals, isa);
    } else if (const auto* p = dynamic_cast<const pmsurf*>(&s)) {
        PmsurfGrid(p->View(), p->u0, p->u1, p->v0, p->v1, ures, vres, points, vertexNormals,
                   facetNormals, isa);
    }
}

// The body's points and normals, walked again by the copy isa, against Eval and NormalAt at
// the grid's parameters (its points and its cell centres, as the grid walks them).
void ExpectGridOfTheEvaluators(psurface& s, int ures, int vres, bool reversed, gridIsa isa) {
    if (reversed) s.SetDomain2d(s.u1, s.u0, s.v0, s.v1);
    s.SetRes2d(ures, vres);
    s.MakeBody();
    psfBody& b = *s.bodyP;
    WalkGrid(s, ures, vres, isa, b.points.data(), b.vertexNormals.data(), b.facetNormals.data());
    std::vector<float> us(ures + 1), vs(vres + 1);
    for (int pass = 0; pass < 2; ++pass) {
        const int cols = pass == 0 ? ures + 1 : ures, rows = pass == 0 ? vres + 1 : vres;
        if (pass == 0) {
            GridParams(s.u0, s.u1, ures, us.data());
            GridParams(s.v0, s.v1, vres, vs.data());
        } else {
            GridCentres(s.u0, s.u1, ures, us.data());
            GridCentres(s.v0, s.v1, vres, vs.data());
        }
        for (int j = 0; j < rows; ++j) {
            for (int i = 0; i < cols; ++i) {
                vector3 n;
                s.NormalAt(us[i], vs[j], n);
                if (pass == 1) {
                    ExpectNear(b.facetNormals[b.Cell(j, i)], n, 1e-4f, "cell", b.Cell(j, i));
                    continue;
                }
                point3 p;
                s.Eval(us[i], vs[j], p);
                ExpectNear(b.points[b.Point(j, i)], p, 1e-5f, "point", b.Point(j, i));
                ExpectNear(b.vertexNormals[b.Point(j, i)], n, 1e-4f, "normal", b.Point(j, i));
            }
        }
    }
}

struct gridCase {
    const char* name;
    std::function<std::unique_ptr<psurface>()> make;
};

TEST(GridKernels, EveryCopyGivesTheSinglePointValuesAtTheGridParameters) {
    scriptedDialogue dialogue;
    const gridCase cases[] = {
        {"bilinear patch", [] { return Patches(1, 1, 1); }},
        {"biquadratic 3 x 2 patches", [] { return Patches(2, 3, 2); }},
        {"bicubic patch", [] { return Patches(3, 1, 1); }},
        {"bicubic 4 x 3 patches", [] { return Patches(3, 4, 3); }},
        {"B-spline degrees 1 x 1, one span", [] { return Net(1, 1, 1, 1, false); }},
        {"B-spline degrees 1 x 2, spans 4 x 2", [] { return Net(4, 3, 1, 2, false); }},
        {"B-spline degrees 2 x 3, spans 3 x 1", [] { return Net(4, 3, 2, 3, true); }},
        {"B-spline degrees 3 x 3, one span", [] { return Net(3, 3, 3, 3, false); }},
        {"B-spline degrees 3 x 3, spans 5 x 3", [] { return Net(7, 5, 3, 3, true); }},
    };
    const struct {
        int ures, vres;
        bool reversed;
    } sizes[] = {{1, 1, false}, {13, 7, false}, {13, 7, true}, {333, 3, false}, {1000, 2, true}};
    int copies = 0;
    for (gridIsa isa : {gridIsa::baseline, gridIsa::avx2}) {
        if (!grid::GridIsaSupported(isa)) continue;
        ++copies;
        for (const gridCase& c : cases) {
            for (const auto& size : sizes) {
                SCOPED_TRACE(std::string(isa == gridIsa::avx2 ? "AVX2, " : "baseline, ") + c.name +
                             ", " + std::to_string(size.ures) + " x " + std::to_string(size.vres) +
                             (size.reversed ? " reversed" : ""));
                std::unique_ptr<psurface> s = c.make();
                ASSERT_NE(s, nullptr);
                ExpectGridOfTheEvaluators(*s, size.ures, size.vres, size.reversed, isa);
            }
        }
    }
    EXPECT_GE(copies, 1);
    EXPECT_TRUE(dialogue.Messages().empty());
}

// The points and normals of one grid of a surface, walked by its grid builder.
struct gridArrays {
    std::vector<point3> points;
    std::vector<vector3> vertexNormals, facetNormals;

    gridArrays(int ures, int vres)
        : points((ures + 1) * (vres + 1)),
          vertexNormals(points.size()),
          facetNormals(ures * vres) {}
    bool operator==(const gridArrays& o) const {
        auto same = [](const std::vector<vector3>& a, const std::vector<vector3>& b) {
            for (std::size_t k = 0; k < a.size(); ++k) {
                if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].z != b[k].z) return false;
            }
            return a.size() == b.size();
        };
        return same(points, o.points) && same(vertexNormals, o.vertexNormals) &&
               same(facetNormals, o.facetNormals);
    }
};

// Grids of several surfaces walked at the same time on their own threads give, every time, the
// grids each gives walked alone: no walk shares its work arrays or its searches with another.
TEST(GridKernels, GridsWalkedAtTheSameTimeEachGiveTheirOwnValues) {
    constexpr int kUres = 300, kVres = 24;
    std::vector<std::unique_ptr<psurface>> surfaces;
    surfaces.push_back(Net(7, 5, 3, 3, true));
    surfaces.push_back(Net(4, 3, 1, 2, false));
    surfaces.push_back(Patches(3, 4, 3));
    surfaces.push_back(Patches(2, 3, 2));
    auto walk = [](const psurface& s, gridArrays& out) {
        WalkGrid(s, kUres, kVres, grid::GridRowIsa(), out.points.data(), out.vertexNormals.data(),
                 out.facetNormals.data());
    };
    std::vector<gridArrays> alone;
    for (const auto& s : surfaces) {
        ASSERT_NE(s, nullptr);
        alone.emplace_back(kUres, kVres);
        walk(*s, alone.back());
    }
    for (int round = 0; round < 20; ++round) {
        std::vector<gridArrays> together(surfaces.size(), gridArrays(kUres, kVres));
        std::vector<std::thread> threads;
        for (std::size_t k = 0; k < surfaces.size(); ++k) {
            threads.emplace_back([&, k] {
                for (int again = 0; again < 5; ++again) walk(*surfaces[k], together[k]);
            });
        }
        for (std::thread& t : threads) t.join();
        for (std::size_t k = 0; k < surfaces.size(); ++k) {
            ASSERT_TRUE(together[k] == alone[k]) << "surface " << k << ", round " << round;
        }
    }
}

// The baseline copy is always there and the program's copy is one the processor runs; a walk
// asked for a copy the processor cannot run runs the program's, so every copy asked for gives
// the same bits.
TEST(GridKernels, TheBaselineCopyIsAlwaysThereAndAnUnsupportedOneFallsBack) {
    EXPECT_TRUE(grid::GridIsaSupported(gridIsa::baseline));
    EXPECT_TRUE(grid::GridIsaSupported(grid::GridRowIsa()));
    constexpr int kUres = 37, kVres = 5;
    for (const auto& s : {Net(7, 5, 3, 3, true), Patches(3, 4, 3)}) {
        gridArrays baseline(kUres, kVres), avx2(kUres, kVres);
        WalkGrid(*s, kUres, kVres, gridIsa::baseline, baseline.points.data(),
                 baseline.vertexNormals.data(), baseline.facetNormals.data());
        WalkGrid(*s, kUres, kVres, gridIsa::avx2, avx2.points.data(), avx2.vertexNormals.data(),
                 avx2.facetNormals.data());
        EXPECT_TRUE(baseline == avx2);
    }
}

}  // namespace
}  // namespace tarn
