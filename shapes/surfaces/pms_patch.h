// Evaluation of parametric spline surfaces: M x N polynomial patches between break points
// TU[0..M] and TV[0..N].
//
// Patch (i, j) of one coordinate has the 16 coefficients at 16 (i + j M) .. +15 of X, Y or Z;
// the coefficient of s^k t^l is entry 4 l + k, with s = u - TU[i] and t = v - TV[j]. The
// degree in each variable is 1 (bilinear: a00 + a10 s + a01 t + a11 s t), 2 (biquadratic) or
// 3 (bicubic); the other coefficients are not read. Partials are the exact derivatives of the
// patch polynomial. Nothing here allocates.
#pragma once

#include <cstdint>

#include "geometry/vector3.h"
#include "shapes/surfaces/grid_kernel.h"

namespace tarn {

// A view of a spline surface's fields (the arrays stay owned by the surface).
struct pmsurfData {
    int ctyp = 3;
    int M = 0;  // u segments
    int N = 0;  // v segments
    const float* TU = nullptr;
    const float* TV = nullptr;
    const float* X = nullptr;
    const float* Y = nullptr;
    const float* Z = nullptr;
};

// The polynomial degree of ctyp: 1, 2, 3, and 3 for 4 (Bezier-built) and 6; 0 for any other.
int PmsurfDegree(int ctyp);

// Where (u, v) falls: the patch and its local parameters.
struct patchSpot {
    int i = 0, j = 0;
    float s = 0, t = 0;
};

// The patch of (u, v) with the break-point search from interval 0. Left of TU[0] u := TU[0]
// (segment 0); at or right of TU[M] u := TU[M] (segment M - 1, evaluated at its far edge); v
// alike. With a name the status line reports "u was to left of interval in " + name + "!",
// "u was to right of ...", "v was to left of ...", "v was to right of ..."; the right-of texts
// only when the parameter lies 1e-6 or more beyond the last break point. Without a name the
// clamp is silent.
patchSpot LocatePatch(const pmsurfData& s, float u, float v, const char* name);

// The patch values at a spot: S, S_u, S_v, S_uu, S_uv, S_vv (the direction rule is the
// caller's). order 0 fills entry 0, order 1 entries 0-2, order 2 all six.
void PatchDerivs(const pmsurfData& s, const patchSpot& at, int order, vector3* out);

// The points, vertex normals and cell-centre normals of the (vres + 1) x (vres + 1) grid from
// (u0, v0) to (u1, v1) (parameters accumulated as floats, clamped silently to the break
// points), walking the break points once per row and column. Normals are negated when
// u1 < u0. Arrays: points and vertexNormals (ures + 1)(vres + 1), facetNormals ures vres. The
// rows run the copy isa when the processor runs it, the program's otherwise.
void PmsurfGrid(const pmsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals,
                grid::gridIsa isa = grid::GridRowIsa());

}  // namespace tarn
