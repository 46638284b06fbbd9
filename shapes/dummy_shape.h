// The plain shape: no geometry and no drawing. The world root and the grouping nodes (the
// teapot's parts, for example) are dummy shapes.
#pragma once

#include <memory>

#include "shapes/shape.h"

namespace tarn {

class dummyShape : public shape {
public:
    dummyShape() = default;

    // --- listing and world images ---
    void Print(std::ostream& out) const override;
    // Code 1, the 108-byte raw image, then Save; "Error saving dummy shape!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    bool IsProjected() const override { return false; }
    int Kind() const override { return 0; }
    bool TakesTexture() const override { return true; }
    bool NeedsBody() const override { return false; }

    // --- drawing: nothing to draw ---
    void DpyAdd(display& d) override { (void)d; }
    void DrawGdi(gdiDevice& device, display& d) override { (void)device, (void)d; }
    void ShowGdi(gdiDevice& device, display& d) override { (void)device, (void)d; }
    void Draw(renderContext& context) override { (void)context; }

protected:
    dummyShape(const dummyShape& source) = default;
};

// Reads the rest of a dummy shape record whose code byte (1) has been read: the raw image,
// the description and the motion. Null after "Error restoring dummy shape!" (raw image) or
// "Error restoring body in dummy shape!" (what follows it).
std::unique_ptr<shape> ReadDummyShapeRecord(imageReader& in);

}  // namespace tarn
