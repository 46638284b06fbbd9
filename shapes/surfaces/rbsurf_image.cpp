// Listing and world image record of the rational B-spline surface.
#include <cmath>
#include <ostream>

#include "shapes/curves/pcurve.h"
#include "shapes/discrete/point_body.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/surfaces/rbsurf.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- listing ---

void rbsurf::Print(std::ostream& out) const {
    out << "Shape type:  rational B-spline surface\n";
    PrintBody(out);
    out << "\n";
    out << "  formNo :  " << props.formNo << "\n";
    out << "  upper index of first sum :  " << K1 << "\n";
    out << "  upper index of second sum:  " << K2 << "\n";
    out << "  degree of first basis    :  " << M1 << "\n";
    out << "  degree of second basis   :  " << M2 << "\n";
    // Any non-zero flag counts as closed or periodic, but only the exact value 1 counts as
    // polynomial, the same test as in IsPolynomial.
    out << "  " << (props.closed1 == 0 ? "not " : "") << "closed in first direction\n";
    out << "  " << (props.closed2 == 0 ? "not " : "") << "closed in second direction\n";
    out << (props.polynomial == 1 ? "  polynomial\n" : "  rational\n");
    out << "  " << (props.periodic1 == 0 ? "non-" : "") << "periodic in first direction\n";
    out << "  " << (props.periodic2 == 0 ? "non-" : "") << "periodic in second direction\n";
    out << "  u knot sequence:\n";
    PrintValueRows(out, static_cast<int>(U.size()), U.data());
    out << "  v knot sequence:\n";
    PrintValueRows(out, static_cast<int>(V.size()), V.data());
    out << "  weights:\n";
    PrintValueRows(out, static_cast<int>(W.size()), W.data());
    out << "  control points:\n";
    for (const point3& p : P) PrintPointLine(out, p);
    out << "  pmsrfP:  " << (pmsrfP ? "NON-NULL" : "NULL") << "\n";
}

// --- world image ---

bool rbsurf::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::rbsurf), "rbsurf");
}

// Writes the fixed-size part. The field order, the four array links and the three padding bytes
// must match ReadRawImage, which reads by position. Only the result of the last write is returned.
bool rbsurf::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    psurface::WriteRawImage(out, identity);
    out.I32(props.formNo);
    out.I32(K1);
    out.I32(K2);
    out.I32(M1);
    out.I32(M2);
    out.I32(props.closed1);
    out.I32(props.closed2);
    out.I32(props.polynomial);
    out.I32(props.periodic1);
    out.I32(props.periodic2);
    out.Link(!U.empty());
    out.Link(!V.empty());
    out.Link(!W.empty());
    out.Link(!P.empty());
    out.Bool(showCtl);
    out.Zeros(3);
    return out.Link(pmsrfP != nullptr);
}

// The limits, the degrees and the counts are refused here, before any array is allocated.
bool rbsurf::ReadRawImage(imageReader& in) {
    // Holds formNo, K1, K2, M1, M2, closed1, closed2, polynomial, periodic1 and periodic2, in the
    // order WriteRawImage puts them out.
    std::int32_t v[10] = {};
    bool show = false, spline = false;
    if (!psurface::ReadRawImage(in)) return false;
    for (std::int32_t& f : v) in.I32(f);
    // Passes over the links of U, V, W and P. The lengths follow from the indices and degrees, so
    // the links are not needed.
    in.Skip(16);
    in.Bool(show);
    in.Skip(3);
    if (!in.Link(spline)) return false;
    if (!RbsurfSizesOk(v[1], v[2], v[3], v[4])) return false;
    if (v[3] < 0 || v[4] < 0 || v[1] < v[3] || v[2] < v[4]) return false;
    // Members are set only once every test has passed. The indices shift here because the record
    // keeps K1 to M2 between formNo and the other flags: closed1, for example, is v[5].
    props = {v[0], v[5], v[6], v[7], v[8], v[9]};
    K1 = v[1];
    K2 = v[2];
    M1 = v[3];
    M2 = v[4];
    showCtl = show;
    // Kept for ImaBodyRestored, which runs on the later part of the record and no longer sees this
    // link.
    storedPmsurf_ = spline;
    return true;
}

// The base part goes first, then U, V, W and P without counts. ImaBodyRestored must read them in
// this same order.
bool rbsurf::Save(imageWriter& out) const {
    if (!psurface::Save(out)) return false;
    out.Floats(static_cast<int>(U.size()), U.data());
    out.Floats(static_cast<int>(V.size()), V.data());
    out.Floats(static_cast<int>(W.size()), W.data());
    WritePoints(out, P);
    if (pmsrfP) {
        Message("Cannot yet save pmsurf in rbsurf::Save!");
        return false;
    }
    return out.Ok();
}

bool rbsurf::ImaBodyRestored(imageReader& in) {
    pmsrfP.reset();
    if (!psurface::ImaBodyRestored(in)) return false;
    // Bounded by the checks in ReadRawImage: K + M + 1 is at most 40 and M at least 0, so K is at
    // most 39 and n at most 40 * 40 = 1600.
    const std::int32_t n = NumControlPoints();
    const bool ok = ReadFloatArray(in, K1 + M1 + 2, U) && ReadFloatArray(in, K2 + M2 + 2, V) &&
                    ReadFloatArray(in, n, W) && ReadPoints(in, n, P);
    // The knot tests run only when all four arrays were read in full, since they index up to K + M
    // + 1.
    bool valid = ok && RbsurfKnotsOk(K1, M1, U.data()) && RbsurfKnotsOk(K2, M2, V.data());
    for (std::size_t k = 0; valid && k < W.size(); ++k) valid = std::isfinite(W[k]);
    if (!valid) {
        // Empties all four arrays, so a refused record leaves no partly filled set behind.
        U.clear(), V.clear(), W.clear(), P.clear();
        return false;
    }
    if (storedPmsurf_) Message("Cannot yet restore pmsurf in rbsurf!");
    return true;
}

std::unique_ptr<shape> ReadRbsurfRecord(imageReader& in) {
    // Starts from an empty surface that the restore steps fill. On failure the unique_ptr frees
    // it, and the caller gets null.
    std::unique_ptr<rbsurf> restored(new rbsurf());
    if (!restored->RestoreRecord(in, "rbsurf")) return nullptr;
    return restored;
}

}  // namespace tarn
