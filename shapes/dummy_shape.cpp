/*
 * Lists, saves, copies and restores a shape without geometry, leaving the shared state to common
 * shape routines.
 */
#include "shapes/dummy_shape.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void dummyShape::Print(std::ostream& out) const {
    out << "Shape type:  Dummy Shape\n";
    PrintBody(out);
}

bool dummyShape::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::dummyShape);
    out.U8(code);
    WriteShapeImage(out, code);
    // Ok is tested first, so a failed image write skips Save.
    if (!out.Ok() || !Save(out)) {
        Message("Error saving dummy shape!");
        return false;
    }
    return true;
}

std::unique_ptr<shape> dummyShape::Copy() const {
    // The copy constructor is protected and out of reach for make_unique, hence the plain new.
    return std::unique_ptr<shape>(new dummyShape(*this));
}

std::unique_ptr<shape> ReadDummyShapeRecord(imageReader& in) {
    auto restored = std::make_unique<dummyShape>();
    if (!RestoreShapeRecord(*restored, in, "dummy shape",
                            [&] { return restored->ReadShapeImage(in); }))
        return nullptr;
    return restored;
}

}  // namespace tarn
