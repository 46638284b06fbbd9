/*
 * Reads decimal numbers out of a line of text, one at a time or as a list. The public functions
 * skip separators and hand a position to ConvertFloat or ConvertInt, which store a value and
 * return the position where the next conversion goes on. No state is kept between calls: whoever
 * walks a line holds the position and passes it back.
 */
#include "files/number_parse.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace tarn {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast is needed because isspace is undefined for negative char values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    return pos;
}

std::size_t SkipSeparators(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == ',')) ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view line, std::size_t pos) {
    while (pos < line.size() && IsDigit(line[pos])) ++pos;
    return pos;
}

// Behind text that holds no number: the next blank, comma or white space.
std::size_t SkipNonNumber(std::string_view line, std::size_t pos) {
    while (pos < line.size() && line[pos] != ',' && !IsSpace(line[pos])) ++pos;
    return pos;
}

// The real number at pos (after white space): its value and the position behind it.
std::size_t ConvertFloat(std::string_view line, std::size_t pos, float& out) {
    while (pos < line.size() && IsSpace(line[pos])) ++pos;
    out = 0;
    if (pos >= line.size()) return pos;
    const std::size_t start = pos;
    bool negative = false;
    if (line[pos] == '+' || line[pos] == '-') negative = line[pos++] == '-';
    const std::size_t intStart = pos;
    pos = SkipDigits(line, pos);
    const std::size_t intEnd = pos;
    std::size_t fracDigits = 0;
    if (pos < line.size() && line[pos] == '.') {
        const std::size_t fracStart = pos + 1;
        pos = SkipDigits(line, fracStart);
        fracDigits = pos - fracStart;
    }
    // Restarts from the sign, so "-x,5" is skipped as far as the comma and counts as one 0.
    if (intEnd == intStart && fracDigits == 0) return SkipNonNumber(line, start);
    bool negativeExponent = false;
    if (pos < line.size() && (line[pos] == 'e' || line[pos] == 'E')) {
        std::size_t e = pos + 1;
        bool minus = false;
        if (e < line.size() && (line[e] == '+' || line[e] == '-')) minus = line[e++] == '-';
        // An exponent needs a digit; without one the number ends before the "e". "3em" gives 3,
        // and a following conversion reads "em" as 0.
        if (e < line.size() && IsDigit(line[e])) {
            pos = SkipDigits(line, e);
            negativeExponent = minus;
        }
    }
    // The sign is left out because from_chars does not accept a leading plus.
    const std::string_view digits = line.substr(intStart, pos - intStart);
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars leaves value untouched in this case, so it is chosen here: "1e400" becomes the
    // largest double and "1e-400" becomes 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large unless the exponent is negative or the whole part is all zeros.
        bool wholeNonZero = false;
        for (std::size_t i = intStart; i < intEnd; ++i) wholeNonZero |= line[i] != '0';
        value = (!negativeExponent && wholeNonZero) ? std::numeric_limits<double>::max() : 0.0;
    }
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so it is clamped first; "1e39" ends
    // as the largest float.
    if (value > kFloatMax) value = kFloatMax;
    out = static_cast<float>(negative ? -value : value);
    return pos;
}

// The decimal integer at pos (after white space), held to the 32-bit range.
std::size_t ConvertInt(std::string_view line, std::size_t pos, int& out) {
    while (pos < line.size() && IsSpace(line[pos])) ++pos;
    out = 0;
    if (pos >= line.size()) return pos;
    const std::size_t start = pos;
    bool negative = false;
    if (line[pos] == '+' || line[pos] == '-') negative = line[pos++] == '-';
    if (pos >= line.size() || !IsDigit(line[pos])) return SkipNonNumber(line, start);
    // One above the largest int, so that the magnitude of -2147483648 can still be told from
    // larger ones.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
        // Once the limit is reached, further digits are consumed but not added, which rules out a
        // 64-bit overflow. "99999999999" stops growing at 9999999999 and is then clamped to
        // 2147483647.
        if (value < kLimit) value = value * 10 + (line[pos] - '0');
    }
    if (negative) value = -value;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    value = value > kMax ? kMax : (value < kMin ? kMin : value);
    out = static_cast<int>(value);
    return pos;
}

// Shared loop of both list functions. With n = 3, "1 2" returns 2, but "1, 2," returns 3 with a
// last value of 0: the comma is still a character left, and the conversion behind it finds the
// line end.
template <typename T, typename Convert>
int ParseValues(std::string_view line, int n, T* out, Convert convert) {
    int count = 0;
    std::size_t pos = SkipBlanks(line, 0);
    while (count < n && pos < line.size()) {
        pos = SkipSeparators(line, pos);
        pos = convert(line, pos, out[count]);
        ++count;
    }
    return count;
}

}  // namespace

int ParseFloats(std::string_view line, int n, float* out) {
    return ParseValues(line, n, out, ConvertFloat);
}

int ParseInts(std::string_view line, int n, int* out) {
    return ParseValues(line, n, out, ConvertInt);
}

std::size_t FirstFloat(std::string_view line, float& out) {
    const std::size_t pos = SkipBlanks(line, 0);
    if (pos >= line.size()) {
        out = 0;
        return line.size();
    }
    return ConvertFloat(line, pos, out);
}

std::size_t NextFloat(std::string_view line, std::size_t pos, float& out, bool* stored) {
    pos = SkipSeparators(line, pos);
    // At the line end out keeps its old value, so this flag is how a caller tells the end from a
    // number.
    if (stored) *stored = pos < line.size();
    if (pos >= line.size()) return line.size();
    return ConvertFloat(line, pos, out);
}

}  // namespace tarn
