// The line forms of shape records, each reading its lines and showing its record's message on
// the status line when a line is missing or does not hold what it must. Used by the record
// readers only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/data_lines.h"
#include "geometry/vector3.h"

namespace tarn::records {

// The next data line; missing shown when there is none.
bool Line(dataLines& lines, std::string& line, const char* missing);
// A line that gives exactly n reals (integers); invalid shown when it does not.
bool FloatsLine(dataLines& lines, int n, float* out, const char* missing, const char* invalid);
bool IntsLine(dataLines& lines, int n, int* out, const char* missing, const char* invalid);
// The real (integer) number at the start of a line; 0 when it begins with no number.
bool FloatLine(dataLines& lines, float& out, const char* missing);
bool IntLine(dataLines& lines, int& out, const char* missing);
// A point line x y z.
bool PointLine(dataLines& lines, point3& p, const char* missing, const char* invalid);
// n point lines; the array grows with the lines read.
bool PointLines(dataLines& lines, std::int64_t n, std::vector<point3>& out, const char* missing,
                const char* invalid);
// A value list of m reals: taken from the first line on, the next line read whenever one has
// no value left; only a missing line fails it (missing shown).
bool ValueList(dataLines& lines, std::int64_t m, std::vector<float>& out, const char* missing);

}  // namespace tarn::records
