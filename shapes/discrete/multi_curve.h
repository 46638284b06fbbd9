// A line shape whose body holds several pieces over one point array: polyline pieces (a chain
// of consecutive points begpx..endpx) and multiline pieces (separate segments between the
// points named by consecutive pairs of the index array, pindices[j] and pindices[j + 1] for
// j = begpx, begpx + 2, ... while j <= endpx). The drawn coordinate frame is one.
//
// Bodies read from a world image are checked before use: every piece range and every index
// must lie inside its array, so drawing and picking never leave the arrays.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/discrete/point_body.h"
#include "shapes/line_shape.h"

namespace tarn {

inline constexpr std::int32_t kPolylinePiece = 0;
inline constexpr std::int32_t kMultilinePiece = 1;

struct curvePiece {
    std::int32_t kind = kPolylinePiece;
    std::int32_t begpx = 0, endpx = 0;
};

struct multiBody : pointBody {
    std::vector<std::int32_t> pindices;
    std::vector<curvePiece> lines;
};

class multiCurve : public lineShape {
public:
    // Takes n points; pindices 0..n-1 and one multiline piece over them: n / 2 segments.
    explicit multiCurve(std::vector<point3> points);
    // Takes a complete body.
    explicit multiCurve(std::unique_ptr<multiBody> body) : bodyP(std::move(body)) {}

    // --- listing and world images ---
    // "Shape type:  multiCurve", PrintBody and a last empty line.
    void Print(std::ostream& out) const override;
    // Code 63 and the 120-byte raw image; "Error saving multiCurve!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- attributes and type queries ---
    void SetReproject(bool on) override {
        if (bodyP) bodyP->wasMoved = on;
    }
    int Dimension() const override { return 1; }
    int Kind() const override { return 2; }
    bool HasBody() const override { return bodyP != nullptr; }

    // --- drawing ---
    void DrawGdi(gdiDevice& device, display& d) override;
    // Piece by piece through the display's clipped lines.
    void ShowGdi(gdiDevice& device, display& d) override;
    const point3* GetVertexArray() const override;
    // Polyline pieces as line strips, multiline pieces as lines over the index array.
    void Draw(renderContext& context) override;
    void DrawForPick(renderContext& context, int number) override;

    // --- view fitting, picking and containment ---
    void AddToViewBox(viewBox& box) override;
    void Pick(display& d, pickRecord& pick) override;
    // Inside the first piece and outside every further one (holes); all must be polylines.
    bool Contains(float x, float y) const override;
    bool GetPolyline(int& n, const point3*& points) const override;

    // --- world image body and listing ---
    bool ImaBodyRestored(imageReader& in) override;
    // The line-shape lines, then "  bodyP :  " and "NULL" or the body lines.
    void PrintBody(std::ostream& out) const override;
    bool Save(imageWriter& out) const override;

    // --- multi-curve operations ---
    // The body's points and the shape's frame; false without body.
    bool GetPointsAndFrame(int& n, const point3*& points, frame& f) const;
    int Reserved() const { return 0; }
    // Every segment of every piece, also the pairs between two drawn segments of a multiline
    // piece; then the nearest point of the picked piece.
    void PickSegment(display& d, pickRecord& pick);

    std::unique_ptr<multiBody> bodyP;

protected:
    multiCurve() = default;
    multiCurve(const multiCurve& source);

    // The raw image after the code byte: line-shape part, then bodyP.
    virtual bool WriteRawImage(imageWriter& out, std::uint32_t identity) const;
    virtual bool ReadRawImage(imageReader& in);
    // Code byte, raw image, then Save; reports "Error saving " name "!" on failure.
    bool WriteMultiRecord(imageWriter& out, std::uint8_t code, const char* name) const;
    // Reads the record after its code byte into this new shape: the raw image ("Error
    // restoring " name "!" on failure), then what follows ("Error restoring body in " name "!").
    bool RestoreRecord(imageReader& in, const char* name);

    bool storedBody_ = false;  // the raw image read said a body follows

    friend std::unique_ptr<shape> ReadMultiCurveRecord(imageReader& in);

private:
    void ShowPiece(gdiDevice& device, display& d, const frame& m, const curvePiece& piece);
    void DrawPiece(renderContext& context, const curvePiece& piece);
    bool PieceContains(const curvePiece& piece, float x, float y) const;
};

// Whether every piece range and index of the body lies inside its arrays.
bool ValidMultiBody(const multiBody& body);
// The 32-byte body image, the points, the indices and the pieces.
bool WriteMultiBody(imageWriter& out, const multiBody& body);
// Null when the body cannot be read or is not valid.
std::unique_ptr<multiBody> ReadMultiBody(imageReader& in);

// Reads a multiCurve record after its code byte (63). Null after "Error restoring
// multiCurve!" or "Error restoring body in multiCurve!".
std::unique_ptr<shape> ReadMultiCurveRecord(imageReader& in);

}  // namespace tarn
