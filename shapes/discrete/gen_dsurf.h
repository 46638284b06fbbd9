// The general discrete surface: a polyhedral surface whose body is made ready by a generator
// (the sweeps) and is the whole of its geometry, so it is never rebuilt.
#pragma once

#include <memory>

#include "shapes/discrete/dsurface.h"

namespace tarn {

class genDsurf : public dsurface {
public:
    // Takes the finished body; description names the generator (null for none).
    genDsurf(std::unique_ptr<dsfBody> body, const char* description);

    // --- listing and world images ---
    void Print(std::ostream& out) const override;
    // Code 103, the 192-byte raw image, then Save; "Error saving genDsurf!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // "Deleting and regenerating body of a genDsurf not allowed!"; the body stays.
    void MakeBody() override;

    // Reads the 192-byte raw image over this shape.
    bool ReadRawImage(imageReader& in) { return ReadDsurfaceImage(in); }

protected:
    genDsurf(const genDsurf& source) = default;
};

// Reads the rest of a genDsurf record whose code byte has been read. Null after "Error
// restoring genDsurf!" (raw image) or "Error restoring body in genDsurf!" (what follows it).
std::unique_ptr<shape> ReadGenDsurfRecord(imageReader& in);

}  // namespace tarn
