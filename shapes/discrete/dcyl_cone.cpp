/*
 * Implements cone and cylinder once, their differences held in three values that each constructor
 * passes to the base: body case, kind code and name. MakeBody hands the case to the shared
 * builder, while the code and name serve the records, listings and messages. Reading starts from a
 * new shape of the right kind, so the raw image has to supply only the surface part and the
 * parameters.
 */
#include "shapes/discrete/dcyl_cone.h"

#include <ostream>
#include <string>

#include "shapes/discrete/quadric_bodies.h"
#include "shapes/image_io.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void dcylCone::MakeBody() {
    bodyP = MakeCylConeBody(bodyCase_, params.r, params.h, params.res, params.solid);
}

void dcylCone::SetRes(int resolution) {
    // Built on each call, even when the resolution turns out to be valid.
    const std::string alert = std::string("Invalid resolution for ") + kindName_ + "::SetRes";
    SetQuadricRes(*this, params.res, resolution, 3, kMaxCylConeRes, alert.c_str());
}

// --- listing and world images ---

void dcylCone::Print(std::ostream& out) const {
    out << "Shape type:  " << kindName_ << "\n";
    PrintBody(out);
}

void dcylCone::PrintBody(std::ostream& out) const {
    dsurface::PrintBody(out);
    PrintCylConeParams(out, params);
}

bool dcylCone::WriteIma(imageWriter& out) const {
    // The same value leads the record and is passed into the surface image.
    const auto code = static_cast<std::uint8_t>(code_);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    WriteCylConeParams(out, params);
    if (!out.Ok() || !Save(out)) {
        Message(std::string("Error saving ") + kindName_ + "!");
        return false;
    }
    return true;
}

bool dcylCone::ReadRawImage(imageReader& in) {
    // The surface part comes first in the stream; if it fails, the parameters are not read.
    return ReadDsurfaceImage(in) && ReadCylConeParams(in, params);
}

dcone::dcone(float radius, float height, int resolution, bool isSolid)
    : dcylCone(kConeCase, kindCode::dcone, "dcone", radius, height, resolution, isSolid) {}

std::unique_ptr<shape> dcone::Copy() const { return std::unique_ptr<shape>(new dcone(*this)); }

dcylinder::dcylinder(float radius, float height, int resolution, bool isSolid)
    : dcylCone(kCylinderCase, kindCode::dcylinder, "dcylinder", radius, height, resolution,
               isSolid) {}

std::unique_ptr<shape> dcylinder::Copy() const {
    return std::unique_ptr<shape>(new dcylinder(*this));
}

std::unique_ptr<shape> ReadDconeRecord(imageReader& in) {
    // The 1, 1, 3 and false are placeholders until the record's parameters are read.
    return RestoreRawRecord(std::make_unique<dcone>(1.0f, 1.0f, 3, false), in, "dcone");
}

std::unique_ptr<shape> ReadDcylinderRecord(imageReader& in) {
    return RestoreRawRecord(std::make_unique<dcylinder>(1.0f, 1.0f, 3, false), in, "dcylinder");
}

}  // namespace tarn
