#include "shapes/surfaces/grid_kernel.h"

namespace tarn::grid {

bool GridIsaSupported(gridIsa isa) {
    if (isa == gridIsa::baseline) return true;
#if TARN_GRID_HAS_AVX2
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

gridIsa GridRowIsa() {
    static const gridIsa chosen =
        GridIsaSupported(gridIsa::avx2) ? gridIsa::avx2 : gridIsa::baseline;
    return chosen;
}

gridScratch::gridScratch(int columnCount) {
    const std::size_t n = columnCount > 0 ? static_cast<std::size_t>(columnCount) : 0;
    // Per pass: 2 kMaxTerms column functions; the row: 12 buffers. Runs: n + 1 starts, n keys.
    floats_.assign((2 * 2 * kMaxTerms + 12) * n, 0.0f);
    ints_.assign(2 * (2 * n + 1), 0);
    float* f = floats_.data();
    auto take = [&f, n] {
        float* p = f;
        f += n;
        return p;
    };
    int* k = ints_.data();
    for (columns* c : {&points, &centres}) {
        for (int r = 0; r < kMaxTerms; ++r) c->n0[r] = take();
        for (int r = 0; r < kMaxTerms; ++r) c->n1[r] = take();
        c->runStart = k;
        c->runKey = k + n + 1;
        k += 2 * n + 1;
    }
    for (float** b : {&row.ax, &row.ay, &row.az, &row.aw, &row.ux, &row.uy, &row.uz, &row.uw,
                      &row.vx, &row.vy, &row.vz, &row.vw}) {
        *b = take();
    }
}

}  // namespace tarn::grid
