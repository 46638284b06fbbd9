// The display walks of B-spline curves.
//
// The general walk keeps the span of the previous point and only searches (FindSpan, from the
// interval it found last) when the parameter has left it; on a span change it copies the span's
// knots, control points and weights into a small window that the basis recurrence and the sum then
// read. Degrees 1 to 3 have their own instantiations with the window sized at compile time.
// Points go in blocks of 256: the walk's parameters fill the block, and a block lying on one
// span (or, for form 6, one segment) is computed lane by lane, which the compiler turns into
// several points per instruction. Each parameter is worked from its index (see walkRange), so
// the last of millions of points is as exact as the first. The arithmetic per point is that of
// EvalRbs (rbs_basis.h), so each point is bitwise the single-point result at the same parameter.
#include <algorithm>
#include <cmath>
#include <optional>

#include "shapes/curves/find_interval.h"
#include "shapes/curves/rbs_basis.h"
#include "shapes/curves/rbs_eval.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

struct walkTexts {
    const char* limits;
    rangeReport range;
    const char* denominator = "Denominator was 0 in NextPoint!";
};

void ReportDenominator(walkTexts& texts) {
    if (texts.denominator == nullptr) return;
    Message(texts.denominator);
    texts.denominator = nullptr;
}

// The parameters of a walk of n intervals from a towards end: point i at a + (end - a) i / n,
// worked in double and rounded to a float once. end is b - 1e-6, kept in double (as a float it
// rounds back to b once b passes 32), so the last point is evaluated just inside the knots.
struct walkRange {
    double a, end;
    int n;
    float At(int i) const {
        if (i <= 0) return static_cast<float>(a);
        return static_cast<float>(a + (end - a) * i / n);
    }
};

// --- blocks of points ---
// A walk runs in blocks of consecutive points: their parameters fill t, then the coordinates
// are computed lane by lane. A block that lies on one span is computed with the lane loops
// below, which perform per point exactly the operations of the scalar evaluators (so the
// compiler may run several points at once); any other block point by point.
constexpr int kBlock = 256;

struct block {
    int base = 0;  // walk index of the first point
    int m = 0;     // number of points
    float t[kBlock];
    float x[kBlock], y[kBlock], z[kBlock];
};

void BlockParams(block& b, const walkRange& w) {
    for (int l = 0; l < b.m; ++l) b.t[l] = w.At(b.base + l);
}

void PutBlock(const pointSink& out, const block& b) {
    if (out.toWorld == nullptr && out.stride == 1) {
        point3* p = out.pts + out.first + b.base;
        for (int l = 0; l < b.m; ++l) {
            p[l].x = b.x[l];
            p[l].y = b.y[l];
            p[l].z = b.z[l];
        }
        return;
    }
    for (int l = 0; l < b.m; ++l) out.Put(b.base + l, {b.x[l], b.y[l], b.z[l]});
}

inline bool InSpan(const float* T, int i, float x) { return T[i] <= x && x < T[i + 1]; }

// The knots, control points and weights of span s for a degree known at compile time.
template <int kM>
struct spanWindow {
    float knots[2 * kM];  // T[s-M+1 .. s+M]
    point3 P[kM + 1];     // P[s-M .. s]
    float w[kM + 1];

    void Load(const rbsData& c, int s) {
        for (int j = 0; j < 2 * kM; ++j) knots[j] = c.kntsP[s - kM + 1 + j];
        for (int j = 0; j <= kM; ++j) {
            P[j] = c.cptsP[s - kM + j];
            w[j] = c.wghtsP != nullptr ? c.wghtsP[s - kM + j] : 1.0f;
        }
    }
};

// rbs::BasisFuns for every point of the block, the points innermost.
template <int kM>
void BasisLanes(const float* Ti, const block& b, float (&N)[kM + 1][kBlock]) {
    float left[kM + 1][kBlock];
    float right[kM + 1][kBlock];
    float saved[kBlock];
    for (int l = 0; l < b.m; ++l) N[0][l] = 1;
    for (int j = 1; j <= kM; ++j) {
        for (int l = 0; l < b.m; ++l) {
            left[j][l] = b.t[l] - Ti[1 - j];
            right[j][l] = Ti[j] - b.t[l];
            saved[l] = 0;
        }
        for (int r = 0; r < j; ++r) {
            for (int l = 0; l < b.m; ++l) {
                const float temp = N[r][l] / (right[r + 1][l] + left[j - r][l]);
                N[r][l] = saved[l] + right[r + 1][l] * temp;
                saved[l] = left[j - r][l] * temp;
            }
        }
        for (int l = 0; l < b.m; ++l) N[j][l] = saved[l];
    }
}

// rbs::SpanPoint for every point of a block on the window's span; false when a rational
// denominator was zero (those points are the origin).
template <int kM, bool kRational>
bool SpanLanes(const spanWindow<kM>& win, block& b) {
    float N[kM + 1][kBlock];
    float d[kBlock];
    BasisLanes<kM>(win.knots + kM - 1, b, N);
    for (int l = 0; l < b.m; ++l) b.x[l] = b.y[l] = b.z[l] = d[l] = 0;
    for (int r = 0; r <= kM; ++r) {
        const point3 p = win.P[r];
        const float w = win.w[r];
        for (int l = 0; l < b.m; ++l) {
            const float wn = kRational ? w * N[r][l] : N[r][l];
            b.x[l] += wn * p.x;
            b.y[l] += wn * p.y;
            b.z[l] += wn * p.z;
            if (kRational) d[l] += wn;
        }
    }
    if (!kRational) return true;
    for (int l = 0; l < b.m; ++l) {
        b.x[l] /= d[l];
        b.y[l] /= d[l];
        b.z[l] /= d[l];
    }
    bool ok = true;
    for (int l = 0; l < b.m; ++l) {
        if (!rbs::ZeroDenominator(d[l])) continue;
        b.x[l] = b.y[l] = b.z[l] = 0;
        ok = false;
    }
    return ok;
}

// The state of the general path along one walk: the search result of the previous point and
// the window of its span.
template <int kM>
class spanWalker {
public:
    spanWalker(const rbsData& c, walkTexts& texts)
        : c_(c), texts_(texts), rational_(rbs::IsRational(c)) {}

    // The point at t; searches (from the interval found last) only when t has left the
    // previous span.
    point3 Point(float t) {
        if (raw_ < 0 || !InSpan(c_.kntsP, raw_, t)) {
            raw_ = FindSpan(c_.K + kM + 1, c_.kntsP, t, texts_.range, last_);
        }
        Load(rbs::ClampSpan(c_, raw_));
        float N[kM + 1];
        rbs::BasisFuns<kM>(kM, win_.knots + kM - 1, t, N);
        point3 p;
        if (!rbs::SpanPoint(kM, rational_, N, win_.P, win_.w, p)) ReportDenominator(texts_);
        return p;
    }

    // Every point of the block: lane by lane when the whole block lies on the previous span.
    void Block(block& b) {
        const float* T = c_.kntsP;
        if (raw_ >= 0 && InSpan(T, raw_, b.t[0]) && InSpan(T, raw_, b.t[b.m - 1])) {
            Load(rbs::ClampSpan(c_, raw_));
            const bool ok =
                rational_ ? SpanLanes<kM, true>(win_, b) : SpanLanes<kM, false>(win_, b);
            if (!ok) ReportDenominator(texts_);
            return;
        }
        for (int l = 0; l < b.m; ++l) {
            const point3 p = Point(b.t[l]);
            b.x[l] = p.x;
            b.y[l] = p.y;
            b.z[l] = p.z;
        }
    }

private:
    void Load(int s) {
        if (s == loaded_) return;
        win_.Load(c_, s);
        loaded_ = s;
    }

    const rbsData& c_;
    walkTexts& texts_;
    const bool rational_;
    spanWindow<kM> win_{};
    int raw_ = -1;
    int loaded_ = -1;
    int last_ = 0;  // where the next search starts
};

template <int kM>
void FixedDegreeWalk(const rbsData& c, const walkRange& w, const pointSink& out, walkTexts& texts) {
    spanWalker<kM> walker(c, texts);
    block b;
    for (b.base = 0; b.base <= w.n; b.base += kBlock) {
        b.m = std::min(kBlock, w.n + 1 - b.base);
        BlockParams(b, w);
        walker.Block(b);
        PutBlock(out, b);
    }
}

// Any degree within the limits, reading the curve's arrays in place.
void AnyDegreeWalk(const rbsData& c, const walkRange& w, const pointSink& out, walkTexts& texts) {
    const int nk = c.K + c.M + 1;
    const bool rational = rbs::IsRational(c);
    int raw = -1;
    int last = 0;
    for (int i = 0; i <= w.n; ++i) {
        float x = w.At(i);
        if (raw < 0 || !InSpan(c.kntsP, raw, x)) raw = FindSpan(nk, c.kntsP, x, texts.range, last);
        const int s = rbs::ClampSpan(c, raw);
        float N[kMaxRbsKnotIndex + 1];
        rbs::BasisFuns<kMaxRbsKnotIndex>(c.M, c.kntsP + s, x, N);
        const int g = s - c.M;
        const float* w = c.wghtsP != nullptr ? c.wghtsP + g : nullptr;
        point3 p;
        if (!rbs::SpanPoint(c.M, rational, N, c.cptsP + g, w, p)) ReportDenominator(texts);
        out.Put(i, p);
    }
}

bool GeneralWalk(const rbsData& c, const walkRange& w, const pointSink& out, walkTexts& texts) {
    if (!RbsLimitsOk(c.K, c.M, texts.limits) || !RbsValid(c)) return false;
    switch (c.M) {
        case 1:
            FixedDegreeWalk<1>(c, w, out, texts);
            break;
        case 2:
            FixedDegreeWalk<2>(c, w, out, texts);
            break;
        case 3:
            FixedDegreeWalk<3>(c, w, out, texts);
            break;
        default:
            AnyDegreeWalk(c, w, out, texts);
            break;
    }
    return true;
}

// The walk takes the uniform cubic path when its whole parameter range lies on form 6 segments.
// bEnd = b - 1e-6 is kept in double: as a float it rounds back to b once b passes 32.
bool Form6Walkable(const rbsData& c, float a, double bEnd) {
    if (c.formNo != 6 || c.M != 3 || c.cptsP == nullptr || !(a >= 0)) return false;
    if (c.closed == 1 ? c.K < 1 : c.K < c.M) return false;
    const int top = c.closed == 1 ? c.K + c.M : c.K;
    return std::floor(a) >= float(c.M) && std::floor(bEnd) <= float(top);
}

// Form 6 formulas for a block on one segment e - 3 (u = t - e), the points innermost.
void Form6Lanes(const rbsData& c, float e, block& b) {
    const int seg = static_cast<int>(e) - c.M;
    const point3 p0 = c.cptsP[rbs::Form6Index(c, seg)];
    const point3 p1 = c.cptsP[rbs::Form6Index(c, seg + 1)];
    const point3 p2 = c.cptsP[rbs::Form6Index(c, seg + 2)];
    const point3 p3 = c.cptsP[rbs::Form6Index(c, seg + 3)];
    const bool flat = c.planar == 2;
    for (int l = 0; l < b.m; ++l) {
        const rbs::cubicWeights w = rbs::Form6Weights(b.t[l] - e);
        b.x[l] = rbs::Form6Coord(w, p0.x, p1.x, p2.x, p3.x) / 6;
        b.y[l] = rbs::Form6Coord(w, p0.y, p1.y, p2.y, p3.y) / 6;
        b.z[l] = flat ? 0 : rbs::Form6Coord(w, p0.z, p1.z, p2.z, p3.z) / 6;
    }
}

// Form 6 formulas per point; a point off the segments (a backward walk below the first, or
// the end rounded onto the knot past the last) is taken by the general path, whose limits are
// checked when it is first needed.
bool Form6Points(const rbsData& c, block& b, std::optional<spanWalker<3>>& general,
                 walkTexts& texts) {
    for (int l = 0; l < b.m; ++l) {
        int seg;
        float u;
        point3 p;
        if (Form6Segment(c, b.t[l], seg, u)) {
            p = Form6Point(c, seg, u);
        } else {
            if (!general) {
                if (!RbsLimitsOk(c.K, c.M, texts.limits) || !RbsValid(c)) return false;
                general.emplace(c, texts);
            }
            p = general->Point(b.t[l]);
        }
        b.x[l] = p.x;
        b.y[l] = p.y;
        b.z[l] = p.z;
    }
    return true;
}

bool Form6Walk(const rbsData& c, const walkRange& w, const pointSink& out, walkTexts& texts) {
    const float top = float(c.closed == 1 ? c.K + c.M : c.K);
    std::optional<spanWalker<3>> general;
    block b;
    for (b.base = 0; b.base <= w.n; b.base += kBlock) {
        b.m = std::min(kBlock, w.n + 1 - b.base);
        BlockParams(b, w);
        const float e = std::floor(b.t[0]);
        // The parameters are monotone: both ends on segment e means every point is.
        if (e >= float(c.M) && e <= top && std::floor(b.t[b.m - 1]) == e) {
            Form6Lanes(c, e, b);
        } else if (!Form6Points(c, b, general, texts)) {
            return false;
        }
        PutBlock(out, b);
    }
    return true;
}

// A walk's last parameter, b - 1e-6 rounded to a float, may round onto the last knot; such a
// parameter is clamped onto the knots like any other but is never reported. Only the ends
// given are checked against the knots, with the walk's texts.
void ReportEnds(const rbsData& c, float a, float b, walkTexts& texts) {
    if (!RbsValid(c)) return;  // the walk refuses such a curve itself
    const int nk = c.K + c.M + 1;
    int last = 0;
    for (float end : {std::min(a, b), std::max(a, b)}) {
        FindSpan(nk, c.kntsP, end, texts.range, last);
    }
    texts.range.left = texts.range.right = nullptr;
}

bool Walk(const rbsData& c, float a, float b, int n, const pointSink& out, walkTexts& texts) {
    if (n < 1 || out.pts == nullptr) return false;
    ReportEnds(c, a, b, texts);
    const walkRange w{a, double(b) - 1e-6, n};
    if (Form6Walkable(c, a, w.end)) return Form6Walk(c, w, out, texts);
    return GeneralWalk(c, w, out, texts);
}

}  // namespace

bool RbsPts(const rbsData& c, float a, float b, int n, const pointSink& out) {
    if (std::fabs(a - b) < 1e-6f) {
        if (n < 0 || out.pts == nullptr) return false;
        point3 p;
        if (!EvalRbs(c, a, p)) return false;
        for (int i = 0; i <= n; ++i) out.Put(i, p);
        return true;
    }
    walkTexts texts{"rbspline arrays not large enough!", {}};
    texts.range.left = "r was to left of valid interval in RbsPts!";
    texts.range.right = "r was to right of valid interval in RbsPts!";
    texts.range.rightInBox = true;
    texts.range.once = true;
    return Walk(c, a, b, n, out, texts);
}

bool RbsEnterPts(const rbsData& c, float a, float b, int n, const pointSink& out) {
    walkTexts texts{"rbspline arrays not large enough in EnterPts!", {}};
    texts.range.left = "r was to left of valid interval in EnterPts!";
    texts.range.right = "r was to right of valid interval in EnterPts!";
    texts.range.leftInBox = true;
    texts.range.rightInBox = true;
    texts.range.once = true;
    return Walk(c, a, b, n, out, texts);
}

}  // namespace tarn
