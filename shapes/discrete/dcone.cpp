/*
 * Makes a cone's body from its four parameters and moves those parameters through listings and
 * world records. The writer puts out the code byte, the surface image, the parameters and then
 * what Save adds; the reader takes the same parts in the same order, the code byte being consumed
 * beforehand.
 */
#include "shapes/discrete/dcone.h"

#include <ostream>

#include "shapes/discrete/quadric_bodies.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

std::unique_ptr<shape> dcone::Copy() const { return std::unique_ptr<shape>(new dcone(*this)); }

void dcone::MakeBody() {
    bodyP = MakeCylConeBody(kConeCase, params.r, params.h, params.res, params.solid);
}

void dcone::SetRes(int resolution) {
    SetQuadricRes(*this, params.res, resolution, 3, "Invalid resolution for dcone::SetRes");
}

// --- listing and world images ---

void dcone::Print(std::ostream& out) const {
    out << "Shape type:  dcone\n";
    PrintBody(out);
}

void dcone::PrintBody(std::ostream& out) const {
    dsurface::PrintBody(out);
    PrintCylConeParams(out, params);
}

bool dcone::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::dcone);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    WriteCylConeParams(out, params);
    // Save runs only when the raw image went out without error.
    if (!out.Ok() || !Save(out)) {
        Message("Error saving dcone!");
        return false;
    }
    return true;
}

bool dcone::ReadRawImage(imageReader& in) {
    return ReadDsurfaceImage(in) && ReadCylConeParams(in, params);
}

std::unique_ptr<shape> ReadDconeRecord(imageReader& in) {
    // Placeholder parameters, which ReadRawImage replaces with those of the record.
    auto restored = std::make_unique<dcone>(1.0f, 1.0f, 3, false);
    if (!RestoreShapeRecord(*restored, in, "dcone", [&] { return restored->ReadRawImage(in); }))
        return nullptr;
    return restored;
}

}  // namespace tarn
