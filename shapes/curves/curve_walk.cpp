#include "shapes/curves/curve_walk.h"

#include <cfloat>
#include <cmath>

namespace tarn {

vector3 curveDerivs[kMaxCurveDerivs];

float DisplayStep(float a, float b, int n) {
    return static_cast<float>((double(b) - double(a)) / n);
}

namespace {

// How many of the next additions of step to t (both positive) round to the same increment s,
// so that the j-th sum is exactly t + j s. Within t's binade [2^E, 2^(E+1)) the floats are the
// multiples of u = 2^(E-23), and t + step rounds to t plus step rounded to a multiple of u, as
// long as the exact sum stays below 2^(E+1) and step is not half-way between two multiples.
int EqualRoundingRun(float t, float step, int wanted, float& s) {
    if (!(t >= FLT_MIN && step > 0) || std::isinf(t) || std::isinf(step)) return 0;
    int e = 0;
    std::frexp(t, &e);  // t = f 2^e with f in [0.5, 1): the binade is [2^(e-1), 2^e)
    const double top = std::ldexp(1.0, e);
    const double u = std::ldexp(1.0, e - 24);
    const double q = std::floor(double(step) / u);
    const double r = double(step) / u - q;
    if (r == 0.5) return 0;
    const double inc = (r < 0.5 ? q : q + 1) * u;
    if (double(t) + double(step) >= top) return 0;
    long long run = wanted;
    if (inc > 0) run = std::min<long long>(wanted, (long long)((top - t - step) / inc) + 1);
    while (run > 0 && double(t) + double(run - 1) * inc + double(step) >= top) --run;
    s = static_cast<float>(inc);
    return static_cast<int>(run);
}

}  // namespace

void WalkParams(float& t, float step, float* out, int m) {
    int i = 0;
    while (i < m) {
        float s = 0;
        const int run = EqualRoundingRun(t, step, m - i, s);
        if (run < 2) {
            out[i++] = t;
            t += step;
            continue;
        }
        for (int j = 0; j < run; ++j) out[i + j] = t + float(j) * s;
        t = t + float(run) * s;
        i += run;
    }
}

}  // namespace tarn
