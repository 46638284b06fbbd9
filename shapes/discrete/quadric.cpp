#include "shapes/discrete/quadric.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void RemakeAfterResChange(shape& s) {
    if (s.homeP != nullptr) {
        s.homeP->RemakeInViews(s);
    } else {
        s.RemakeBody();
    }
}

void SetQuadricRes(shape& s, std::int32_t& res, int requested, int minimum, int maximum,
                   const char* alert) {
    if (requested == res) return;
    if (requested < minimum || requested > maximum) {
        Message(alert);
        return;
    }
    // Stored first so that the rebuild can see the new value.
    res = requested;
    RemakeAfterResChange(s);
}

void PrintCylConeParams(std::ostream& out, const cylConeParams& p) {
    out << "  r    :  " << p.r << "\n";
    out << "  h    :  " << p.h << "\n";
    out << "  res  :  " << p.res << "\n";
    out << "  solid:  " << TrueText(p.solid) << "\n";
}

bool WriteCylConeParams(imageWriter& out, const cylConeParams& p) {
    out.F32(p.r);
    out.F32(p.h);
    out.I32(p.res);
    out.Bool(p.solid);
    return out.Zeros(3);
}

bool ReadCylConeParams(imageReader& in, cylConeParams& p) {
    // Read into a local copy, so p is unchanged when the input runs short or the resolution is out
    // of range.
    cylConeParams read;
    if (!in.F32(read.r) || !in.F32(read.h) || !in.I32(read.res) || !in.Bool(read.solid) ||
        !in.Skip(3))
        return false;
    if (read.res < 2 || read.res > kMaxCylConeRes) return false;
    p = read;
    return true;
}

}  // namespace tarn
