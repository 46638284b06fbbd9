// A shape's listing (what Print writes) as text, whole or from a given line on.
#pragma once

#include <sstream>
#include <string>

#include "shapes/shape.h"

namespace tarn::test {

inline std::string Listing(const shape& s) {
    std::ostringstream out;
    s.Print(out);
    return out.str();
}

// The listing from the first occurrence of from on; empty when from does not occur.
inline std::string Tail(const shape& s, const std::string& from) {
    const std::string text = Listing(s);
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace tarn::test
