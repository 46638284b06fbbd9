/*
 * Makes a cylinder's body from its parameters and saves, restores and lists them. The body case
 * given to the shared builder is what selects a cylinder. ReadDcylinderRecord lets
 * RestoreShapeRecord drive the reading and supplies ReadRawImage as the step for the cylinder's
 * own raw image.
 */
#include "shapes/discrete/dcylinder.h"

#include <ostream>

#include "shapes/discrete/quadric_bodies.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

std::unique_ptr<shape> dcylinder::Copy() const {
    return std::unique_ptr<shape>(new dcylinder(*this));
}

void dcylinder::MakeBody() {
    bodyP = MakeCylConeBody(kCylinderCase, params.r, params.h, params.res, params.solid);
}

void dcylinder::SetRes(int resolution) {
    SetQuadricRes(*this, params.res, resolution, 3, "Invalid resolution for dcylinder::SetRes");
}

// --- listing and world images ---

void dcylinder::Print(std::ostream& out) const {
    out << "Shape type:  dcylinder\n";
    PrintBody(out);
}

void dcylinder::PrintBody(std::ostream& out) const {
    // Surface lines come first, then the parameters, the order the raw image also uses.
    dsurface::PrintBody(out);
    PrintCylConeParams(out, params);
}

bool dcylinder::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::dcylinder);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    WriteCylConeParams(out, params);
    if (!out.Ok() || !Save(out)) {
        Message("Error saving dcylinder!");
        return false;
    }
    return true;
}

bool dcylinder::ReadRawImage(imageReader& in) {
    return ReadDsurfaceImage(in) && ReadCylConeParams(in, params);
}

std::unique_ptr<shape> ReadDcylinderRecord(imageReader& in) {
    auto restored = std::make_unique<dcylinder>(1.0f, 1.0f, 3, false);
    // The lambda borrows restored, which stays owned here and is freed if the read fails.
    if (!RestoreShapeRecord(*restored, in, "dcylinder", [&] { return restored->ReadRawImage(in); }))
        return nullptr;
    return restored;
}

}  // namespace tarn
