/*
 * Puts the pmsurf and rbsurf readers into the table of record kinds, pairing each with its code
 * and name.
 */
#include "shapes/surfaces/surface_kinds.h"

#include "shapes/record_kinds.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"

namespace tarn {

void RegisterSurfaceRecordKinds() {
    static const shapeRecordKind kinds[] = {
        {kindCode::pmsurf, "pmsurf", ReadPmsurfRecord},
        {kindCode::rbsurf, "rbsurf", ReadRbsurfRecord},
    };
    RegisterRecordKinds(kinds);
}

}  // namespace tarn
