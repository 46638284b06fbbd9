// Evaluation of rational B-spline surfaces: control points P_ij (i = 0..K1 along u, j = 0..K2
// along v, P_ij at j (K1 + 1) + i) with weights w_ij, degrees M1 and M2, knots U[0..K1+M1+1]
// and V[0..K2+M2+1]:
//   S(u, v) = sum_ij w_ij N_i(u) N_j(v) P_ij / sum_ij w_ij N_i(u) N_j(v)
// (the weights are not read for a polynomial surface).
//
// The basis functions and their derivatives on the knot span of a parameter come from the
// triangular recurrence (in double); a parameter outside the knots is clamped to them, and a
// span outside M..K to the nearest non-empty span of M..K, whose polynomial is then extended.
// The grid walk computes the basis of each grid column once and of each grid row once, and
// combines them per point; it never searches per point and never allocates. Degrees are at
// most 3 (kMaxRbsurfDegree): surfaces of higher degree are refused where they are made.
#pragma once

#include "geometry/vector3.h"
#include "shapes/surfaces/grid_kernel.h"

namespace tarn {

inline constexpr int kMaxRbsurfDegree = 3;
inline constexpr int kMaxRbsurfKnotIndex = 40;  // K + M + 1 and M at most this
inline constexpr int kMaxRbsurfOrder = 2;       // partials of each variable up to this order

// A view of a B-spline surface's fields (the arrays stay owned by the surface).
struct rbsurfData {
    int K1 = 0, K2 = 0;
    int M1 = 0, M2 = 0;
    int polynomial = 1;         // 1: weights ignored
    const float* U = nullptr;   // K1 + M1 + 2 knots
    const float* V = nullptr;   // K2 + M2 + 2 knots
    const float* W = nullptr;   // (K1 + 1)(K2 + 1) weights
    const point3* P = nullptr;  // (K1 + 1)(K2 + 1) control points
};

// Whether the knots T[0..K+M+1] are finite and non-decreasing with T[M] < T[K+1] (there is a
// span of M..K to evaluate on), for 0 <= M <= min(K, kMaxRbsurfDegree).
bool RbsurfKnotsOk(int K, int M, const float* T);

// out[n][k] := the partial of S of order n in u and k in v, for n <= du, k <= dv (both at most
// kMaxRbsurfOrder; not negated for reversed domains). A parameter more than 1e-6 outside its
// knots shows "B-spline parameter out of bounds in EvalBspline!" on the status line (when
// report is set) and is clamped.
void RbsurfDerivs(const rbsurfData& s, float u, float v, int du, int dv, vector3 (&out)[3][3],
                  bool report);

// The points, vertex normals (normalised S_u x S_v) and cell-centre normals of the
// (ures + 1) x (vres + 1) grid from (u0, v0) to (u1, v1), parameters accumulated as floats
// and clamped silently; S_u negated when u1 < u0. ures and vres at most 4096. The rows run the
// copy isa when the processor runs it, the program's otherwise.
void RbsurfGrid(const rbsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals,
                grid::gridIsa isa = grid::GridRowIsa());

}  // namespace tarn
