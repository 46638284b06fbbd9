// multiCurve: listing and world image record.
//
// Body image (32 bytes): 0 wasMoved, 1-3 reserved, 4 points link, 8 numPoints, 12 zero,
// 16 numPindices, 20 pindices link, 24 numLines, 28 lines link; then the points (12 bytes
// each), the indices (4 bytes each) and the pieces (kind, begpx, endpx: 12 bytes each).
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "shapes/discrete/multi_curve.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr int kIndicesPerLine = 20;

// Breaks the list into rows, so 45 indices give rows of 20, 20 and 5. An empty list still gets one
// blank row.
void PrintIndices(std::ostream& out, const std::vector<std::int32_t>& indices) {
    const int n = static_cast<int>(indices.size());
    if (n == 0) out << "      \n";
    for (int start = 0; start < n; start += kIndicesPerLine) {
        out << "      ";
        for (int i = start; i < n && i < start + kIndicesPerLine; ++i)
            out << indices[static_cast<std::size_t>(i)] << ",";
        out << "\n";
    }
}

}  // namespace

// --- listing ---

void multiCurve::Print(std::ostream& out) const {
    out << "Shape type:  multiCurve\n";
    PrintBody(out);
    out << "\n";
}

void multiCurve::PrintBody(std::ostream& out) const {
    lineShape::PrintBody(out);
    out << "  bodyP :  ";
    if (!bodyP) {
        out << "NULL\n";
        return;
    }
    PrintPointBody(out, *bodyP);
    out << "    numPindices :  " << bodyP->pindices.size() << "\n";
    PrintIndices(out, bodyP->pindices);
    out << "    numLines    :  " << bodyP->lines.size() << "\n";
    out << "      kind,begpx,endpx\n";
    // Whatever is not a polyline is listed as multiline, the same split that ShowPiece and
    // DrawPiece make.
    for (const curvePiece& piece : bodyP->lines)
        out << "      " << (piece.kind == kPolylinePiece ? "polyline," : "multiline,")
            << piece.begpx << "," << piece.endpx << "\n";
}

// --- body image ---

bool ValidMultiBody(const multiBody& body) {
    const int n = body.NumPoints();
    const int numPindices = static_cast<int>(body.pindices.size());
    // Covers indices that no piece uses as well, so a piece range inside the array is enough to
    // make its points readable.
    for (std::int32_t index : body.pindices)
        if (index < 0 || index >= n) return false;
    for (const curvePiece& piece : body.lines) {
        // An endpx before begpx is accepted for both kinds and stands for a piece without
        // segments.
        if (piece.begpx < 0) return false;
        if (piece.kind == kPolylinePiece) {
            // begpx needs its own upper test, because ShowPiece reads that point even when endpx
            // is smaller. With four points 0..3 passes and 0..4 fails; with no points every
            // polyline fails.
            if (piece.begpx >= n || piece.endpx >= n) return false;
        } else if (piece.kind == kMultilinePiece) {
            // A begpx beyond the indices needs no test: endpx lies inside them, so such a piece is
            // empty.
            if (piece.endpx >= numPindices) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool WriteMultiBody(imageWriter& out, const multiBody& body) {
    // The common 16 bytes come first, and two counts with their links fill the 32. Three points,
    // four indices and one piece take 32 + 36 + 16 + 12 = 96 bytes.
    WritePointBodyImage(out, body);
    out.I32(static_cast<std::int32_t>(body.pindices.size()));
    out.Link(!body.pindices.empty());
    out.I32(static_cast<std::int32_t>(body.lines.size()));
    out.Link(!body.lines.empty());
    WritePoints(out, body.points);
    for (std::int32_t index : body.pindices) out.I32(index);
    for (const curvePiece& piece : body.lines) {
        out.I32(piece.kind);
        out.I32(piece.begpx);
        out.I32(piece.endpx);
    }
    return out.Ok();
}

std::unique_ptr<multiBody> ReadMultiBody(imageReader& in) {
    auto body = std::make_unique<multiBody>();
    std::int32_t numPoints = 0, numPindices = 0, numLines = 0;
    ReadPointBodyImage(in, *body, numPoints);
    in.I32(numPindices);
    in.Skip(4);
    in.I32(numLines);
    in.Skip(4);
    if (numPindices < 0 || numLines < 0) return nullptr;
    if (!ReadPoints(in, numPoints, body->points)) return nullptr;
    if (numPindices > 0 && !ReadInts(in, numPindices, body->pindices)) return nullptr;
    std::vector<std::int32_t> pieces;
    if (numLines > 0) {
        if (numLines > std::numeric_limits<std::int32_t>::max() / 3 ||
            !in.CanAllocate(numLines, 12))
            return nullptr;
        if (!ReadInts(in, 3 * numLines, pieces)) return nullptr;
    }
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3)
        body->lines.push_back({pieces[i], pieces[i + 1], pieces[i + 2]});
    if (!in.Ok() || !ValidMultiBody(*body)) return nullptr;
    return body;
}

// --- record ---

bool multiCurve::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    WriteLineShapeImage(out, identity);
    // Serves as a flag that tells the reader whether Save adds a body after the base records.
    return out.Link(bodyP != nullptr);
}

bool multiCurve::ReadRawImage(imageReader& in) {
    bool body = false;
    if (!ReadLineShapeImage(in) || !in.Link(body)) return false;
    // Kept for ImaBodyRestored, which must run after the raw image has been read.
    storedBody_ = body;
    return true;
}

bool multiCurve::Save(imageWriter& out) const {
    // The base records precede the body, the order in which ImaBodyRestored takes them back.
    if (!shape::Save(out)) return false;
    return bodyP ? WriteMultiBody(out, *bodyP) : out.Ok();
}

bool multiCurve::ImaBodyRestored(imageReader& in) {
    // Dropped first, so a failed restore leaves no earlier body behind.
    bodyP.reset();
    if (!shape::ImaBodyRestored(in)) return false;
    // A record without a body is complete here, and a null bodyP is then a success.
    if (!storedBody_) return true;
    bodyP = ReadMultiBody(in);
    return bodyP != nullptr;
}

// The code serves twice, as the leading byte and as the identity in the raw image. WriteRawImage
// is virtual, so a derived shape can write its own layout through these steps.
bool multiCurve::WriteMultiRecord(imageWriter& out, std::uint8_t code, const char* name) const {
    out.U8(code);
    WriteRawImage(out, code);
    if (!out.Ok() || !Save(out)) {
        Message(std::string("Error saving ") + name + "!");
        return false;
    }
    return true;
}

bool multiCurve::WriteIma(imageWriter& out) const {
    return WriteMultiRecord(out, static_cast<std::uint8_t>(kindCode::multiCurve), "multiCurve");
}

bool multiCurve::RestoreRecord(imageReader& in, const char* name) {
    return RestoreShapeRecord(*this, in, name, [&] { return ReadRawImage(in); });
}

std::unique_ptr<shape> ReadMultiCurveRecord(imageReader& in) {
    // make_unique cannot reach the protected constructor, but this friend can. On failure the
    // partly read shape is freed on return.
    std::unique_ptr<multiCurve> restored(new multiCurve());
    if (!restored->RestoreRecord(in, "multiCurve")) return nullptr;
    return restored;
}

}  // namespace tarn
