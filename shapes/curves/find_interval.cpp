#include "shapes/curves/find_interval.h"

#include <cmath>
#include <limits>

#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// lo has T[lo] <= x, hi has T[hi] > x: narrows them to neighbours and returns lo.
int Bisect(const float* T, float x, int lo, int hi, int& last) {
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (T[mid] <= x) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    last = lo;
    return lo;
}

// x >= T[lo], lo <= n - 1, x < T[n]: gallops upwards with doubling steps.
int HuntUp(int n, const float* T, float x, int lo, int& last) {
    for (int step = 1;; step *= 2) {
        const int hi = lo + step;
        if (hi >= n) return Bisect(T, x, lo, n, last);
        if (T[hi] > x) return Bisect(T, x, lo, hi, last);
        lo = hi;
    }
}

// x < T[hi]: gallops downwards with doubling steps; -2 when x < T[0].
int HuntDown(const float* T, float x, int hi, int& last) {
    for (int step = 1;; step *= 2) {
        const int lo = hi - step;
        if (lo < 1) {
            if (x < T[0]) return -2;
            return Bisect(T, x, 0, hi, last);
        }
        if (T[lo] <= x) return Bisect(T, x, lo, hi, last);
        hi = lo;
    }
}

void Report(const char*& text, bool inBox, bool once) {
    if (text == nullptr) return;
    if (inBox) {
        Message(text);
    } else {
        SetStatusMessage(text);
    }
    // text refers to the caller's report field, so clearing it silences later calls with the same
    // report.
    if (once) text = nullptr;
}

}  // namespace

int FindInterval(int n, const float* T, float x, int& last) {
    int start = last < 0 ? 0 : last;
    if (start + 1 >= n) {
        if (T[n] <= x) return -1;
        if (n < 1) return -2;
        start = n - 1;
    }
    if (x >= T[start + 1]) {
        if (x >= T[n]) return -1;
        return HuntUp(n, T, x, start + 1, last);
    }
    if (x >= T[start]) {
        last = start;
        return start;
    }
    return HuntDown(T, x, start, last);
}

int FindSpan(int n, const float* T, float& x, rangeReport& report, int& last) {
    int i = FindInterval(n, T, x, last);
    if (i == -2) {
        if (!report.leftTolerant || T[0] - x >= 1e-6f) {
            Report(report.left, report.leftInBox, report.once);
        }
        x = T[0];
        i = FindInterval(n, T, x, last);
    }
    if (i == -1) {
        if (std::fabs(T[n] - x) >= 1e-6f) Report(report.right, report.rightInBox, report.once);
        x = static_cast<float>(double(T[n]) - 1e-6);
        if (x >= T[n]) x = std::nextafter(T[n], -std::numeric_limits<float>::infinity());
        i = FindInterval(n, T, x, last);
    }
    if (i < 0) i = (i == -2 || n < 1) ? 0 : n - 1;
    return i;
}

}  // namespace tarn
