/*
 * Wraps a finished polyhedral body as a shape that owns it, and saves and restores that body
 * because nothing here could compute it again.
 */
#include "shapes/discrete/gen_dsurf.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

genDsurf::genDsurf(std::unique_ptr<dsfBody> body, const char* description) {
    bodyP = std::move(body);
    makesBody = false;
    SetDescription(description);
}

std::unique_ptr<shape> genDsurf::Copy() const {
    return std::unique_ptr<shape>(new genDsurf(*this));
}

// Overrides rebuilding with an alert, since the old body could not be replaced once deleted.
void genDsurf::MakeBody() { Message("Deleting and regenerating body of a genDsurf not allowed!"); }

void genDsurf::Print(std::ostream& out) const {
    out << "Shape type:  genDsurf\n";
    PrintBody(out);
}

bool genDsurf::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::genDsurf);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    if (!out.Ok() || !Save(out)) {
        Message("Error saving genDsurf!");
        return false;
    }
    return true;
}

std::unique_ptr<shape> ReadGenDsurfRecord(imageReader& in) {
    // Starts with neither body nor description; the record supplies what was stored.
    return RestoreRawRecord(std::make_unique<genDsurf>(nullptr, nullptr), in, "genDsurf");
}

}  // namespace tarn
