// The block: a rectangular box with one corner at the local origin and edge lengths a, b and
// c along the local x, y and z axes. A negative length keeps the points where they are and
// turns the normals of that axis around. Blocks are also the bounding shapes of MakeBound.
#pragma once

#include <memory>

#include "shapes/discrete/dsurface.h"

namespace tarn {

class viewHooks;

class block : public dsurface {
public:
    block(float a, float b, float c) : a(a), b(b), c(c) {}

    // --- listing and world images ---
    void Print(std::ostream& out) const override;
    // Code 100, the 204-byte raw image, then Save; "Error saving block!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    // The dsurface lines, then "  a,b,c:  ".
    void PrintBody(std::ostream& out) const override;

    // --- bounds: world points against the box in its frame ---
    bool PointOutside(const point3& p) const override;
    // True when some of the points lies outside.
    bool PointsInside(int n, const point3* points) const override;

    // Eight points, six normals, six facets, twelve edges; any previous body is deleted.
    void MakeBody() override;

    // --- OpenGL drawing: the six quads of the box ---
    // With an odd number of negative lengths the quads are drawn the other way round, so that
    // they wind outward as the normals point.
    void DrawForPick(renderContext& context, int number) override;
    void DrawFacesTextured(renderContext& context) override;
    void DrawFacesSmoothTextured(renderContext& context) override;
    void DrawFacesFlat(renderContext& context) override;
    void DrawFacesSmooth(renderContext& context) override;

    // Reads the 204-byte raw image over this block.
    bool ReadRawImage(imageReader& in);

    float a, b, c;

protected:
    block(const block& source) = default;
};

// The body of a box with edge lengths a, b and c.
std::unique_ptr<dsfBody> MakeBlockBody(float a, float b, float c);

// Reads the rest of a block record whose code byte has been read. Null after "Error restoring
// block!" (raw image) or "Error restoring body in block!" (what follows it).
std::unique_ptr<shape> ReadBlockRecord(imageReader& in);

// Makes the bounding shapes of MakeBound with views blocks: the lengths as a, b, c, placed by
// the frame.
void InstallBlockBoundMaker(viewHooks& views);

}  // namespace tarn
