// The row kernel that the spline and B-spline surface grids share. Internal to the surface
// evaluators.
//
// Both surfaces are, along one grid row (fixed v), sums over a few coefficients of column
// functions of u: S(u_i) = sum_r n0_r(u_i) C_r, S_u(u_i) = sum_r n1_r(u_i) C_r and
// S_v(u_i) = sum_r n0_r(u_i) CV_r, where the coefficients C_r, CV_r (homogeneous: x, y, z, w)
// hold for a run of consecutive columns (one break-point segment, or one knot span) and the
// column functions are the powers of the local parameter (spline patches) or the B-spline
// basis functions (B-spline surfaces). The column functions are computed once per grid
// column and kept in structure-of-arrays form, so that the per-point work is straight-line
// arithmetic over whole runs that the compiler can vectorise; the row's results go through
// row buffers of the same form to the normals and the body's arrays. The work arrays are a
// gridScratch that the grid builder owns for one grid and hands to every row.
#pragma once

#include <cmath>
#include <vector>

#include "geometry/vector3.h"

namespace tarn::grid {

// The row loops are compiled twice, for the baseline instruction set and for AVX2: each
// evaluator writes its row loop once as a TARN_GRID_INLINE body and instantiates it in a plain
// function and in a TARN_GRID_AVX2 one, and runs the copy that GridRowIsa names. Both give the
// same bits (no fused multiply-adds are formed: ISO C++ mode keeps every product rounded).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TARN_GRID_AVX2 __attribute__((target("avx2")))
#define TARN_GRID_HAS_AVX2 1
#else
#define TARN_GRID_AVX2
#define TARN_GRID_HAS_AVX2 0
#endif
#if defined(__GNUC__)
#define TARN_GRID_INLINE inline __attribute__((always_inline))
#else
#define TARN_GRID_INLINE inline
#endif

enum class gridIsa { baseline, avx2 };

// Whether the processor runs the copy compiled for isa (the baseline always).
bool GridIsaSupported(gridIsa isa);
// The copy the grid rows of the program run: AVX2 when the processor has it, decided once, on
// first use. A grid walk may be given another supported copy (tests run each in turn).
gridIsa GridRowIsa();

inline constexpr int kMaxColumns = 4097;  // ures + 1 for the largest resolution
inline constexpr int kMaxTerms = 4;       // degree 3

// The column functions of one pass over the grid columns (the grid points, or the cell
// centres), and the runs of columns that share their coefficients. The arrays lie in the
// gridScratch that holds this, each with room for its columns.
struct columns {
    int count = 0;
    int runs = 0;
    int* runStart = nullptr;  // run k covers columns runStart[k] .. runStart[k + 1] - 1
    int* runKey = nullptr;    // the segment or span of run k
    float* n0[kMaxTerms] = {};
    float* n1[kMaxTerms] = {};

    // Starts a new run at column i when key differs from the current run's.
    void Key(int i, int key) {
        if (runs == 0 || runKey[runs - 1] != key) {
            runStart[runs] = i;
            runKey[runs] = key;
            ++runs;
        }
        runStart[runs] = i + 1;
    }
};

struct hcoef {
    float x, y, z, w;
};

// One row's homogeneous values and partials, structure of arrays (in the gridScratch that
// holds this).
struct rowBuffers {
    float *ax = nullptr, *ay = nullptr, *az = nullptr, *aw = nullptr;
    float *ux = nullptr, *uy = nullptr, *uz = nullptr, *uw = nullptr;
    float *vx = nullptr, *vy = nullptr, *vz = nullptr, *vw = nullptr;
};

// The work arrays of one grid, sized for its columns (at most kMaxColumns) and reused by each
// of its rows: the column functions of the grid points and of the cell centres, and the
// buffers of one row. Not copyable: the views point into its own storage.
class gridScratch {
public:
    explicit gridScratch(int columnCount);
    gridScratch(const gridScratch&) = delete;
    gridScratch& operator=(const gridScratch&) = delete;

    columns points, centres;
    rowBuffers row;
    gridIsa isa = GridRowIsa();  // the copy the rows of this grid run

private:
    std::vector<float> floats_;
    std::vector<int> ints_;
};

// The loop of RunValues over arrays that overlap neither each other nor anything the loop
// reads, which lets the compiler vectorise it without run-time overlap checks.
template <int D, bool kRational, bool kValues>
TARN_GRID_INLINE void RunLoop(const hcoef* C, const hcoef* CV, const columns& cols, int begin,
                              int end, float* __restrict bax, float* __restrict bay,
                              float* __restrict baz, float* __restrict baw, float* __restrict bux,
                              float* __restrict buy, float* __restrict buz, float* __restrict buw,
                              float* __restrict bvx, float* __restrict bvy, float* __restrict bvz,
                              float* __restrict bvw) {
    for (int i = begin; i < end; ++i) {
        float ax = 0, ay = 0, az = 0, aw = 0, ux = 0, uy = 0, uz = 0, uw = 0;
        float vx = 0, vy = 0, vz = 0, vw = 0;
        for (int r = 0; r <= D; ++r) {
            const float n0 = cols.n0[r][i], n1 = cols.n1[r][i];
            if (kValues || kRational) {
                ax += n0 * C[r].x;
                ay += n0 * C[r].y;
                az += n0 * C[r].z;
            }
            ux += n1 * C[r].x;
            uy += n1 * C[r].y;
            uz += n1 * C[r].z;
            vx += n0 * CV[r].x;
            vy += n0 * CV[r].y;
            vz += n0 * CV[r].z;
            if (kRational) {
                aw += n0 * C[r].w;
                uw += n1 * C[r].w;
                vw += n0 * CV[r].w;
            }
        }
        if (kValues || kRational) {
            bax[i] = ax;
            bay[i] = ay;
            baz[i] = az;
        }
        bux[i] = ux;
        buy[i] = uy;
        buz[i] = uz;
        bvx[i] = vx;
        bvy[i] = vy;
        bvz[i] = vz;
        if (kRational) {
            baw[i] = aw;
            buw[i] = uw;
            bvw[i] = vw;
        }
    }
}

// Columns [begin, end) of the row from the run's coefficients C[0..D] and CV[0..D]; the values
// themselves only when kValues is set (the normals of a polynomial surface need none).
template <int D, bool kRational, bool kValues = true>
TARN_GRID_INLINE void RunValues(const hcoef* C, const hcoef* CV, const columns& cols, int begin,
                                int end, rowBuffers& b) {
    RunLoop<D, kRational, kValues>(C, CV, cols, begin, end, b.ax, b.ay, b.az, b.aw, b.ux, b.uy,
                                   b.uz, b.uw, b.vx, b.vy, b.vz, b.vw);
}

// out[3 i], out[3 i + 1], out[3 i + 2] := x[i], y[i], z[i]: the packed point and vector arrays
// written coordinate by coordinate.
TARN_GRID_INLINE void Interleave(const float* __restrict x, const float* __restrict y,
                                 const float* __restrict z, int count, float* __restrict out) {
    static_assert(sizeof(point3) == 3 * sizeof(float) && sizeof(vector3) == 3 * sizeof(float));
    for (int i = 0; i < count; ++i) {
        out[3 * i] = x[i];
        out[3 * i + 1] = y[i];
        out[3 * i + 2] = z[i];
    }
}

// The arithmetic of FinishRow over the row buffers in place (points into ax, ay, az, normals
// into ux, uy, uz); the arrays do not overlap.
template <bool kRational>
TARN_GRID_INLINE void FinishLoop(int count, float sign, float* __restrict bax,
                                 float* __restrict bay, float* __restrict baz,
                                 const float* __restrict baw, float* __restrict bux,
                                 float* __restrict buy, float* __restrict buz,
                                 const float* __restrict buw, const float* __restrict bvx,
                                 const float* __restrict bvy, const float* __restrict bvz,
                                 const float* __restrict bvw) {
    for (int i = 0; i < count; ++i) {
        float ax = bax[i], ay = bay[i], az = baz[i];
        float ux = bux[i], uy = buy[i], uz = buz[i];
        float vx = bvx[i], vy = bvy[i], vz = bvz[i];
        if (kRational) {
            // The selections come before the division, so that no lane divides by zero; every
            // weight is loaded whichever way they go, so they need no conditional loads.
            const float aw = baw[i], uw = buw[i], vw = bvw[i];
            const bool divide = std::fabs(aw) >= 1e-12f;
            const float inv = 1.0f / (divide ? aw : 1.0f);
            const float wu = divide ? uw : 0.0f, wv = divide ? vw : 0.0f;
            ax *= inv;
            ay *= inv;
            az *= inv;
            ux = (ux - wu * ax) * inv;
            uy = (uy - wu * ay) * inv;
            uz = (uz - wu * az) * inv;
            vx = (vx - wv * ax) * inv;
            vy = (vy - wv * ay) * inv;
            vz = (vz - wv * az) * inv;
        }
        ux *= sign;
        uy *= sign;
        uz *= sign;
        const float nx = uy * vz - uz * vy;
        const float ny = uz * vx - ux * vz;
        const float nz = ux * vy - uy * vx;
        const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        const float scale = 1.0f / (length >= 1e-6f ? length : 1.0f);
        bax[i] = ax;
        bay[i] = ay;
        baz[i] = az;
        bux[i] = nx * scale;
        buy[i] = ny * scale;
        buz[i] = nz * scale;
    }
}

// The row's points (when points is set) and unit normals S_u x S_v (left unnormalised when
// shorter than 1e-6), S_u negated by sign -1; rational rows divided by their weights first
// (S = A / W, S_u = (A_u - W_u S) / W, S_v likewise).
template <bool kRational>
TARN_GRID_INLINE void FinishRow(rowBuffers& b, int count, float sign, point3* points,
                                vector3* normals) {
    // First the arithmetic over the buffers in place, then the copy into the packed arrays.
    FinishLoop<kRational>(count, sign, b.ax, b.ay, b.az, b.aw, b.ux, b.uy, b.uz, b.uw, b.vx, b.vy,
                          b.vz, b.vw);
    if (points) Interleave(b.ax, b.ay, b.az, count, &points[0].x);
    Interleave(b.ux, b.uy, b.uz, count, &normals[0].x);
}

}  // namespace tarn::grid
