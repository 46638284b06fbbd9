#include "shapes/discrete/frm_obj.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"

namespace tarn {

namespace {

constexpr int kAxisPoints = 12;
// Taken in pairs: 0-1 is the x axis and 4-5, 6-7 its cross; 0-2 is the y axis and 2-8, 2-9 its
// fork; 0-3 is the z axis and 3-10, 3-11 its arrowhead.
constexpr std::int32_t kAxisIndices[] = {0, 1, 4, 5, 6, 7, 0, 2, 2, 8, 2, 9, 0, 3, 3, 10, 3, 11};

}  // namespace

frmObj::frmObj(const frame& f, float axisSize) : size(axisSize) {
    frameOf = f;
    lnWidth = 1;
    lnStyle = 0;
}

std::unique_ptr<shape> frmObj::Copy() const { return std::unique_ptr<shape>(new frmObj(*this)); }

// --- bodies ---

void frmObj::MakeBody() {
    bodyP = std::make_unique<multiBody>();
    bodyP->points.resize(kAxisPoints);
    bodyP->pindices.assign(std::begin(kAxisIndices), std::end(kAxisIndices));
    // The piece ends at its last index, 17 of the eighteen.
    bodyP->lines.push_back(
        {kMultilinePiece, 0, static_cast<std::int32_t>(bodyP->pindices.size()) - 1});
    EvalGeom();
}

void frmObj::EvalGeom() {
    if (!bodyP || bodyP->NumPoints() != kAxisPoints) return;
    // With size 10, c is 1 and u is 0.8: the z axis ends at 11 and its barbs start at height 9.
    const float s = size, c = 0.1f * s, u = 0.8f * c;
    const point3 points[kAxisPoints] = {
        {0, 0, 0},      {s, 0, 0},     {0, s, 0},      {0, 0, s + c},
        {s - c, -c, 0}, {s + c, c, 0}, {s - c, c, 0},  {s + c, -c, 0},
        {-c, s + c, 0}, {c, s + c, 0}, {u, -u, s - c}, {-u, u, s - c},
    };
    bodyP->points.assign(std::begin(points), std::end(points));
}

// --- listing and world images ---

void frmObj::Print(std::ostream& out) const {
    out << "Shape type:  frmObj\n";
    PrintBody(out);
    out << "\n";
    out << "  frame:\n";
    PrintFrame(frameOf, 2, out);
    out << "  size : " << size << "\n";
}

bool frmObj::WriteIma(imageWriter& out) const {
    return WriteMultiRecord(out, static_cast<std::uint8_t>(kindCode::frmObj), "frmObj");
}

bool frmObj::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    multiCurve::WriteRawImage(out, identity);
    out.Link(true);  // the frame it shows
    return out.F32(size);
}

bool frmObj::ReadRawImage(imageReader& in) {
    float axisSize = 0;
    if (!multiCurve::ReadRawImage(in)) return false;
    // Skips the frame link; the frame shown is frameOf.
    in.Skip(4);
    if (!in.F32(axisSize)) return false;
    size = axisSize;
    return true;
}

std::unique_ptr<shape> MakeFrameShape(const frame& f, float axisSize) {
    return std::make_unique<frmObj>(f, axisSize);
}

std::unique_ptr<shape> ReadFrmObjRecord(imageReader& in) {
    std::unique_ptr<frmObj> restored(new frmObj());
    if (!restored->RestoreRecord(in, "frmObj")) return nullptr;
    return restored;
}

}  // namespace tarn
