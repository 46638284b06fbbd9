#include "shapes/surfaces/grid_kernel.h"

namespace tarn::grid {

namespace {

gridIsa& Chosen() {
    static gridIsa chosen = GridIsaSupported(gridIsa::avx2) ? gridIsa::avx2 : gridIsa::baseline;
    return chosen;
}

}  // namespace

bool GridIsaSupported(gridIsa isa) {
    if (isa == gridIsa::baseline) return true;
#if TARN_GRID_HAS_AVX2
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

gridIsa GridRowIsa() { return Chosen(); }

bool SetGridRowIsa(gridIsa isa) {
    if (!GridIsaSupported(isa)) return false;
    Chosen() = isa;
    return true;
}

}  // namespace tarn::grid
