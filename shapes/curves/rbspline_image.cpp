// Listing and world image record of the rational B-spline.
#include <ostream>

#include "shapes/curves/rbspline.h"
#include "shapes/discrete/point_body.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

const char* YesNo(bool on) { return on ? "yes" : "no"; }

}  // namespace

// --- listing ---

void rbspline::Print(std::ostream& out) const {
    out << "Shape type:  rational B-spline\n";
    PrintBody(out);
    out << "\n";
    out << "  formNo :  " << props.formNo << "\n";
    out << "  k,m    :  " << K << "," << M << "\n";
    out << "  planar curve:  " << YesNo(props.planar == 1) << "\n";
    // Shows the record's own flag and not IsClosed(), so a curve closed only through the base flag
    // is listed as "no".
    out << "  closed curve:  " << YesNo(props.closed == 1) << "\n";
    out << (props.polynomial == 1 ? "  polynomial B-spline\n" : "  rational B-spline\n");
    out << "  periodic spline:  " << YesNo(props.periodic == 1) << "\n";
    out << "  kntsP:\n";
    PrintValueRows(out, static_cast<int>(kntsP.size()), kntsP.data());
    out << "  wghtsP:\n";
    if (HasWeights())
        PrintValueRows(out, static_cast<int>(wghtsP.size()), wghtsP.data());
    else
        out << "    NULL\n";
    out << "  cptsP:\n";
    for (const point3& p : cptsP) PrintPointLine(out, p);
    out << "   nrml:\n";
    PrintPointLine(out, nrml);
    out << "  pmsplP:\n" << (pmsplP ? "    NONNULL\n" : "    NULL\n");
}

// --- world image ---

bool rbspline::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::rbspline), "rbspline");
}

// The order and widths here must match ReadRawImage field by field. Array contents are not part of
// this image; Save writes them later.
bool rbspline::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    pcurve::WriteRawImage(out, identity);
    out.I32(props.formNo);
    out.I32(K);
    out.I32(M);
    out.I32(props.planar);
    out.I32(props.closed);
    out.I32(props.polynomial);
    out.I32(props.periodic);
    // A link records only whether the array is present. The reader uses just the one for the
    // weights, as knots and control points are required.
    out.Link(!kntsP.empty());
    out.Link(HasWeights());
    out.Link(!cptsP.empty());
    out.Bool(showCtl);
    // Pads the one-byte flag to four bytes, which the reader skips again.
    out.Zeros(3);
    out.F32(nrml.x);
    out.F32(nrml.y);
    out.F32(nrml.z);
    return out.Link(pmsplP != nullptr);
}

// Counts beyond the evaluators' limits, or a degree above the upper index, are refused here,
// before any array is allocated.
bool rbspline::ReadRawImage(imageReader& in) {
    // Holds formNo, K, M, planar, closed, polynomial and periodic in file order, which is why
    // props is filled from v[0] and then v[3] to v[6].
    std::int32_t v[7] = {0, 0, 0, 0, 0, 0, 0};
    bool weights = false, show = false, spline = false;
    vector3 n;
    if (!pcurve::ReadRawImage(in)) return false;
    for (std::int32_t& f : v) in.I32(f);
    in.Skip(4);
    in.Link(weights);
    in.Skip(4);
    in.Bool(show);
    in.Skip(3);
    in.F32(n.x);
    in.F32(n.y);
    in.F32(n.z);
    if (!in.Link(spline)) return false;
    // K and M size every array read later, so they are tested before they reach the fields. K = 2
    // with M = 3 is refused, because a cubic needs at least four control points.
    if (!RbsLimitsOk(v[1], v[2], "Rbspline arrays too small!") || v[2] < 0 || v[1] < v[2])
        return false;
    props = {v[0], v[3], v[4], v[5], v[6]};
    K = v[1];
    M = v[2];
    // Kept for ImaBodyRestored, which must know whether weights follow the knots.
    storedWeights_ = weights;
    showCtl = show;
    nrml = n;
    storedPmspline_ = spline;
    return true;
}

// Writes knots, then weights if there are any, then control points. ImaBodyRestored reads them in
// the same order and works out the counts from K and M, so the array sizes must agree with those
// two.
bool rbspline::Save(imageWriter& out) const {
    if (!dcurve::Save(out)) return false;
    out.Floats(static_cast<int>(kntsP.size()), kntsP.data());
    if (HasWeights()) out.Floats(static_cast<int>(wghtsP.size()), wghtsP.data());
    WritePoints(out, cptsP);
    if (pmsplP) Message("Cannot yet save pmspline in rbspline.Save!");
    return out.Ok();
}

bool rbspline::ImaBodyRestored(imageReader& in) {
    pmsplP.reset();
    if (!dcurve::ImaBodyRestored(in)) return false;
    const bool ok = ReadFloatArray(in, K + M + 2, kntsP) && RbsKnotsUsable(K, M, kntsP.data()) &&
                    (!storedWeights_ || ReadFloatArray(in, K + 1, wghtsP)) &&
                    ReadPoints(in, K + 1, cptsP);
    if (!ok) {
        kntsP.clear(), wghtsP.clear(), cptsP.clear();
        return false;
    }
    if (storedPmspline_) Message("Cannot yet read pmspline in rbspline.ImaBodyRestored!");
    return true;
}

std::unique_ptr<shape> ReadRbsplineRecord(imageReader& in) {
    // Starts as an empty curve with K = M = 0, which the record then fills. The constructor is
    // private, so make_unique cannot be used.
    std::unique_ptr<rbspline> restored(new rbspline());
    if (!restored->RestoreRecord(in, "rbspline")) return nullptr;
    return restored;
}

}  // namespace tarn
