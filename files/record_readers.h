// The record readers of shape files, one per keyword of the kind table (files/shape_kinds.h). Each
// reads the data of its kind after the record's head and returns the new shape, or null after
// showing exactly one message; what it read is freed with it.
#pragma once

#include <memory>

#include "files/data_lines.h"
#include "shapes/shape.h"

namespace tarn::records {

// A keyword whose records this program does not read: "Bad shape code in file!".
std::unique_ptr<shape> RefuseRecord(dataLines& lines);

std::unique_ptr<shape> ReadLabels(dataLines& lines);
std::unique_ptr<shape> ReadPolyCurve(dataLines& lines);
std::unique_ptr<shape> ReadMultiCurve(dataLines& lines);
std::unique_ptr<shape> ReadDcircle(dataLines& lines);
std::unique_ptr<shape> ReadEllipse(dataLines& lines);
std::unique_ptr<shape> ReadCircle(dataLines& lines);
std::unique_ptr<shape> ReadPmspline(dataLines& lines);
std::unique_ptr<shape> ReadRbspline(dataLines& lines);
// "Reading Bezier curves not yet implemented!".
std::unique_ptr<shape> ReadBzcurve(dataLines& lines);
std::unique_ptr<shape> ReadBspline(dataLines& lines);
std::unique_ptr<shape> ReadBlock(dataLines& lines);
std::unique_ptr<shape> ReadFacet(dataLines& lines);
std::unique_ptr<shape> ReadDsphere(dataLines& lines);
std::unique_ptr<shape> ReadDcone(dataLines& lines);
std::unique_ptr<shape> ReadDcylinder(dataLines& lines);
std::unique_ptr<shape> ReadSphere(dataLines& lines);
std::unique_ptr<shape> ReadPmsurf(dataLines& lines);
std::unique_ptr<shape> ReadRbsurf(dataLines& lines);
std::unique_ptr<shape> ReadBzsurf(dataLines& lines);

}  // namespace tarn::records
