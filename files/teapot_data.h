// The teapot example's data: "teapot.dtx", 306 control points, one "x y z" a line, numbered
// from 1; "teapotx.dtx", 32 patches, one a line of the sixteen numbers of its 4 x 4 control
// points, row by row. Lines are read as they come (no comments), 100 characters at most.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

inline constexpr int kTeapotPoints = 306;
inline constexpr int kTeapotPatches = 32;
inline constexpr const char* kTeapotPointFile = "teapot.dtx";
inline constexpr const char* kTeapotIndexFile = "teapotx.dtx";

using teapotPatch = std::array<int, 16>;  // point numbers, from 1

// Where a data file of the example is: its name in the working directory, else in the example
// data directory (data/ below the working directory, where the program started from the top of
// its source tree finds them, unless the program found its shipped data elsewhere), else the
// name.
std::string TeapotFilePath(const char* name);
// The example data directory, with its trailing "/".
void SetTeapotDataDirectory(const std::string& dir);

// Reads both files; false after the message of the first failure ("Could not open ...", "Bad
// data in ...", "Invalid ..."). Every point number of a patch lies in 1..306.
bool ReadTeapotData(std::vector<point3>& points, std::vector<teapotPatch>& patches);
// The same from open streams.
bool ReadTeapotPoints(std::istream& in, std::vector<point3>& points);
bool ReadTeapotPatches(std::istream& in, std::vector<teapotPatch>& patches);

}  // namespace tarn
