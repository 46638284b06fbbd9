// Frames and vectors in text: the two interactive input routines, the formatted defaults and
// listings, and the arc segment count of the sweeps.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "geometry/frame.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

// value in format (one float conversion), with the trailing blanks removed.
std::string FormatField(const char* format, float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, double(value));
    std::string text = buffer;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void CopyCut(const std::string& text, char* out, int size) {
    const size_t n = std::min(text.size(), size_t(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Asks for one axis of a frame until the answer, less its components along the `count` axes
// already accepted, is long enough; that rest, normalised, becomes axis. A rejected answer is
// offered again as the default. False when cancelled.
bool AskAxis(const char* prompt, vector3 answer, const vector3* accepted, int count,
             vector3& axis) {
    for (;;) {
        if (!AskVector3(prompt, answer)) return false;
        vector3 rest = answer;
        if (count == 1) rest = RemoveComponent(answer, accepted[0]);
        if (count == 2) rest = RemoveComponents(answer, accepted[0], accepted[1]);
        if (Normalize(rest, axis)) return true;
        Message("Invalid input!");
    }
}

template <class Row>
void PrintRows(int rows, int columns, int indent, std::ostream& out, Row element) {
    const std::string blanks(indent > 0 ? indent : 0, ' ');
    for (int r = 0; r < rows; ++r) {
        out << blanks;
        for (int c = 0; c < columns; ++c) out << (c > 0 ? "," : "") << element(r, c);
        out << '\n';
    }
}

}  // namespace

bool AskVector3(const std::string& text, vector3& v) { return AskVector3(text, v.x, v.y, v.z); }

bool EnterFrameColumns(frame& f) {
    vector3 axes[3];
    point3 origin;
    if (!AskAxis("Enter cols of frame.  First column: ", kXAxis, axes, 0, axes[0])) return false;
    if (!AskAxis("Second column of frame: ", kYAxis, axes, 1, axes[1])) return false;
    if (!AskAxis("Third column of frame: ", kZAxis, axes, 2, axes[2])) return false;
    if (!AskVector3("Fourth column of frame: ", origin)) return false;
    FrameFromAxes(axes[0], axes[1], axes[2], origin, f);
    return true;
}

bool EnterRpyFrame(const char* prompt, frame& out) {
    std::string answer = "0 0 0 0 0 0";
    for (;;) {
        if (!Ask(prompt, answer) || answer.empty()) return false;
        float v[6];
        if (ReadFiniteNumbers(answer, 6, v)) {
            FrameFromRpy(v[0] * kDegToRad, v[1] * kDegToRad, v[2] * kDegToRad, v[3], v[4], v[5],
                         out);
            return true;
        }
        Message("Invalid input!");
    }
}

std::string FormatRpy(float roll, float pitch, float yaw, float x, float y, float z) {
    constexpr float kRadToDeg = 57.29578f;
    return FormatField("%-15.0f", roll * kRadToDeg) + ' ' +
           FormatField("%-15.0f", pitch * kRadToDeg) + ' ' +
           FormatField("%-15.0f", yaw * kRadToDeg) + ' ' + FormatField("%-15.1f", x) + ' ' +
           FormatField("%-15.1f", y) + ' ' + FormatField("%-15.1f", z);
}

void FormatRpy(float roll, float pitch, float yaw, float x, float y, float z, char* text) {
    CopyCut(FormatRpy(roll, pitch, yaw, x, y, z), text, kRpyTextSize);
}

std::string FormatVector(const vector3& v) {
    return FormatField("%-15.3f", v.x) + ',' + FormatField("%-15.3f", v.y) + ',' +
           FormatField("%-15.3f", v.z);
}

void FormatVector(const vector3& v, char* text) { CopyCut(FormatVector(v), text, kVectorTextSize); }

// The turn constants 6.283185 and 0.15915495 are not exact reciprocals, so an exact number of
// segments comes out a hair short; a relative 1e-6 upwards is allowed before flooring, so that
// a full turn gives n segments and half a turn n / 2.
int ArcSegments(float a, float b, int n) {
    // The arc's length in turns times n, floored whichever way the arc runs, so that an arc
    // and its reverse get the same count; the relative tolerance keeps an exact half or full
    // turn, which rounds a hair below its integer in float, at that integer.
    const double t = std::fabs(double(b - a)) * n * 0.15915495;
    const double k = std::floor(t + t * 1e-6);
    if (!(k >= 1)) return 1;
    return k > INT_MAX ? INT_MAX : static_cast<int>(k);
}

void PrintFrame(const frame& f, int indent, std::ostream& out) {
    PrintRows(4, 4, indent, out, [&](int r, int c) { return f[4 * c + r]; });
}

void PrintMatrix3(const matrix3& m, int indent, std::ostream& out) {
    PrintRows(3, 3, indent, out, [&](int r, int c) { return m[3 * r + c]; });
}

}  // namespace tarn
