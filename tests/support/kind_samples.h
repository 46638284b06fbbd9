// A small instance of every shape kind that has a record reader, as a test or a fuzz seed
// would want it: not all defaults (a frame, a hue and a description), with its body made where
// the kind has one, so that its record holds every part its reader reads.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "shapes/kind_codes.h"
#include "shapes/shape.h"

namespace tarn::test {

struct kindSample {
    const char* label;  // the sample's own name: letters, digits and underscores
    const char* name;   // the kind's name, as in its restoring alerts
    kindCode code;
    std::function<std::unique_ptr<shape>()> make;
};

// Tests name their cases by the sample's label.
inline void PrintTo(const kindSample& sample, std::ostream* out) { *out << sample.label; }

// One or more samples of every kind, ordered by code.
const std::vector<kindSample>& EveryKindSample();

}  // namespace tarn::test
