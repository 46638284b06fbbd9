/*
 * Stores a material as 17 consecutive floats and reads them back in the same order.
 */
#include "shapes/material.h"

#include "shapes/image_io.h"

namespace tarn {

bool WriteMaterial(imageWriter& out, const material& m) {
    out.Floats(4, m.emission);
    out.Floats(4, m.ambient);
    out.Floats(4, m.diffuse);
    out.Floats(4, m.specular);
    return out.F32(m.shininess);
}

bool ReadMaterial(imageReader& in, material& m) {
    // A separate copy takes the floats, so m changes only after all 17 have arrived.
    material read;
    in.Floats(4, read.emission);
    in.Floats(4, read.ambient);
    in.Floats(4, read.diffuse);
    in.Floats(4, read.specular);
    if (!in.F32(read.shininess)) return false;
    m = read;
    return true;
}

}  // namespace tarn
