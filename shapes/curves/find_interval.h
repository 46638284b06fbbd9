// The knot-interval search shared by every spline evaluator.
//
// `FindInterval` hunts from `last`, an index the caller keeps between its searches (and sets
// to the interval found), so a walk over increasing parameters finds each span in a step or
// two; the interval found does not depend on where the hunt starts. `FindSpan` wraps it with
// the common out-of-range rule: a parameter left of the knots is moved to T[0], one right of
// them to T[n] - 1e-6, each with the evaluator's own message; a parameter at the right end
// (within 1e-6) is accepted silently.
#pragma once

namespace tarn {

// T[0..n] non-decreasing. The index i with T[i] <= x < T[i+1] (0 <= i <= n - 1); at a repeated
// or interior break point the interval starting there. -2 when x < T[0], -1 when x >= T[n]
// (the right end itself is outside). The hunt starts from last (single-point evaluators pass
// 0, batch walks one index kept over the batch); an interval found is stored in last.
int FindInterval(int n, const float* T, float x, int& last);

// Where and when an evaluator reports a parameter outside its knots.
struct rangeReport {
    const char* left = nullptr;   // text shown for x < T[0]; null: silent
    const char* right = nullptr;  // text shown for x > T[n] by 1e-6 or more; null: silent
    bool leftInBox = false;       // Message (beep and OK) instead of the status line
    bool rightInBox = false;
    bool leftTolerant = false;  // left text only when x is at least 1e-6 below T[0]
    bool once = false;          // each text shown at most once (batch walks)
};

// FindInterval with the out-of-range rule: x := T[0] on the left, x := T[n] - 1e-6 (as a
// float; the float just below T[n] when that rounds back to T[n]) on the right, then searched
// again. Always an index in 0..n-1 for n >= 1: when every knot is equal (no interval holds any
// parameter) it is 0 or n - 1 and x is left at the replaced value.
int FindSpan(int n, const float* T, float& x, rangeReport& report, int& last);

}  // namespace tarn
