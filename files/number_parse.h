// The number conversion of shape files and the teapot's data files.
//
// Numbers on a line are decimal, with optional sign, fraction and exponent for real numbers and
// base 10 for integers, separated by blanks and/or commas; a conversion skips leading white
// space itself, so tabs separate too. A conversion that finds no digits still counts: it gives
// 0 and moves behind the text it could not read (up to the next blank, comma or white space),
// so a line of words reads as zeros and a trailing separator behind fewer than n values adds
// one value 0. Every conversion moves forward, except at the line end.
//
// Reals that do not fit a 32-bit float become the largest float of their sign (or 0 when too
// small); integers beyond the 32-bit range become its nearest end.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarn {

// Skips leading blanks; then, while fewer than n values were taken and the line has characters
// left, skips blanks and commas and converts one real number into out[count]. The count taken.
int ParseFloats(std::string_view line, int n, float* out);
// The same with integers.
int ParseInts(std::string_view line, int n, int* out);
// Skips blanks; at the line end stores 0 and returns the line end; otherwise converts one real
// number and returns the position behind it.
std::size_t FirstFloat(std::string_view line, float& out);
// From pos: skips blanks and commas; at the line end stores nothing and returns the line end;
// otherwise converts one real number and returns the position behind it. stored, when given,
// tells whether a value was stored.
std::size_t NextFloat(std::string_view line, std::size_t pos, float& out, bool* stored = nullptr);

}  // namespace tarn
