/*
 * Puts the readers of the four curve kinds into the record table, so that a stored kind code leads
 * to its reader.
 */
#include "shapes/curves/curve_kinds.h"

#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/record_kinds.h"

namespace tarn {

void RegisterCurveRecordKinds() {
    // Static storage keeps the table valid after the call.
    static const shapeRecordKind kinds[] = {
        {kindCode::ellipse, "ellipse", ReadEllipseRecord},
        {kindCode::circle, "circle", ReadCircleRecord},
        {kindCode::pmspline, "pmspline", ReadPmsplineRecord},
        {kindCode::rbspline, "rbspline", ReadRbsplineRecord},
    };
    RegisterRecordKinds(kinds);
}

}  // namespace tarn
