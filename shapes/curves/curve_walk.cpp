#include "shapes/curves/curve_walk.h"

namespace tarn {

float WalkParam(float a, float b, int n, int i) {
    if (i <= 0 || n <= 0) return a;
    if (i >= n) return b;
    // Both ends are floats, so b - a is exact in double and the product and quotient carry
    // about 1e-16 of relative error before the one rounding to float.
    return static_cast<float>(double(a) + (double(b) - double(a)) * i / n);
}

}  // namespace tarn
