// Numeric questions: default formatting, parsing of the answer and the ask-again loop.
//
// Each question offers its values as text and hands the answer to a parser. A parser that
// refuses the answer makes the question show "Invalid input!" and ask again, offering the
// refused answer as the default. Parsers write the caller's values only once the whole answer
// is accepted, except AskVector3, which stores each component as it is read.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

constexpr const char* kBlanks = " \t";
constexpr const char* kSeparators = " \t,";

// Asks until parse accepts the answer; an empty answer or a cancel gives false.
template <class Parse>
bool AskUntilValid(const std::string& text, std::string answer, Parse parse) {
    for (;;) {
        if (!Ask(text, answer) || answer.empty()) return false;
        if (parse(answer)) return true;
        Message("Invalid input!");
    }
}

// The integer at the start of text, read in decimal after optional blanks and sign; trailing
// characters are ignored. No digits give 0 when digitsOptional (as atoi), else false. Values
// beyond the int range are refused.
bool ReadInt(const std::string& text, bool digitsOptional, int& v) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(begin, &end, 10);
    if (end == begin) {
        if (!digitsOptional) return false;
        v = 0;
        return true;
    }
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    v = static_cast<int>(n);
    return true;
}

// The float at the start of text, like ReadInt; infinite and NaN values are refused.
bool ReadFloat(const std::string& text, bool digitsOptional, float& v) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const float f = std::strtof(begin, &end);
    if (end == begin) {
        if (!digitsOptional) return false;
        v = 0.0f;
        return true;
    }
    if (!std::isfinite(f)) return false;
    v = f;
    return true;
}

// The whole of text as a decimal integer, blanks around it allowed: no other character, no
// fraction, nothing beyond the int range.
bool ReadWholeNumber(const std::string& text, int& v) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(kBlanks);
    const std::string number = text.substr(first, last - first + 1);
    const char* begin = number.c_str();
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(begin, &end, 10);
    if (end == begin || *end != '\0') return false;
    if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    v = static_cast<int>(n);
    return true;
}

// One or two numbers: a first token alone keeps b; a separator must be followed by a second
// number. Tokens after the second are ignored.
template <class T, class Read>
bool ParsePair(const std::string& answer, T& a, T& b, Read read) {
    const size_t first = answer.find_first_not_of(kBlanks);
    if (first == std::string::npos) return false;
    const size_t firstEnd = answer.find_first_of(kSeparators, first);
    T va{};
    if (!read(answer.substr(first, firstEnd - first), false, va)) return false;
    if (firstEnd == std::string::npos) {
        a = va;
        return true;
    }
    const size_t second = answer.find_first_not_of(kSeparators, firstEnd);
    if (second == std::string::npos) return false;
    const size_t secondEnd = answer.find_first_of(kSeparators, second);
    T vb{};
    if (!read(answer.substr(second, secondEnd - second), false, vb)) return false;
    a = va;
    b = vb;
    return true;
}

// Reads the first three tokens into v[0..2] in turn; false when there are fewer than three or
// one is not finite. The components read before the failure keep their new values.
bool ParseVector(const std::string& answer, float* v[3]) {
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t start = answer.find_first_not_of(kSeparators, pos);
        if (start == std::string::npos) return false;
        pos = answer.find_first_of(kSeparators, start);
        if (!ReadFloat(answer.substr(start, pos - start), true, *v[i])) return false;
    }
    return true;
}

std::string FormatPair(const std::string& a, const std::string& b) { return a + "," + b; }

}  // namespace

bool ReadFiniteNumbers(const std::string& answer, int count, float* v) {
    std::vector<float> read;
    const char* at = answer.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        const float f = std::strtof(at, &end);
        if (end == at || !std::isfinite(f)) return false;
        read.push_back(f);
        at = end;
    }
    std::copy(read.begin(), read.end(), v);
    return true;
}

bool AskInt(const std::string& text, int& v) {
    return AskUntilValid(text, std::to_string(v),
                         [&](const std::string& answer) { return ReadInt(answer, true, v); });
}

bool AskWholeNumber(const std::string& text, int& v) {
    return AskUntilValid(text, std::to_string(v),
                         [&](const std::string& answer) { return ReadWholeNumber(answer, v); });
}

bool AskFloat(const std::string& text, float& v) {
    return AskUntilValid(text, FormatFloat(v),
                         [&](const std::string& answer) { return ReadFloat(answer, true, v); });
}

bool AskTwoInts(const std::string& text, int& a, int& b) {
    return AskUntilValid(
        text, FormatPair(std::to_string(a), std::to_string(b)),
        [&](const std::string& answer) { return ParsePair(answer, a, b, ReadInt); });
}

bool AskTwoFloats(const std::string& text, float& a, float& b) {
    return AskUntilValid(
        text, FormatPair(FormatFloat(a), FormatFloat(b)),
        [&](const std::string& answer) { return ParsePair(answer, a, b, ReadFloat); });
}

bool AskVector3(const std::string& text, float& x, float& y, float& z) {
    float* v[3] = {&x, &y, &z};
    return AskUntilValid(text,
                         FormatPair(FormatPair(FormatFloat(x), FormatFloat(y)), FormatFloat(z)),
                         [&](const std::string& answer) { return ParseVector(answer, v); });
}

}  // namespace tarn
