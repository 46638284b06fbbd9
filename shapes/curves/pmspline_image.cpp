// Listing and world image record of the parametric spline.
#include <iomanip>
#include <limits>
#include <ostream>

#include "shapes/curves/pmspline.h"
#include "shapes/discrete/point_body.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr char kInvalidAux[] = "Invalid ctyp in pmspline case with auxP <> NULL!";

// The x, y and z coefficient of one power (k = 4i + power), width 5 and precision 2.
void PrintCoefficientLine(std::ostream& out, const pmspline& s, std::size_t k) {
    // setw holds for just the next value, so it is repeated, while setprecision stays on the
    // stream and is put back to 6 for the caller. In the default float format, precision 2 means
    // two significant digits: 12.34 prints as 12.
    out << std::setprecision(2) << std::setw(5) << s.X[k] << "," << std::setw(5) << s.Y[k] << ","
        << std::setw(5) << s.Z[k] << "\n"
        << std::setprecision(6);
}

}  // namespace

// --- listing ---

void pmspline::Print(std::ostream& out) const {
    out << "Shape type:  parametric spline\n";
    PrintBody(out);
    out << "\n";
    out << "  ctyp,h :  " << ctyp << "," << h << "\n";
    out << (ndim == 2 ? "  planar parametric spline\n" : "  nonplanar parametric spline\n");
    out << "  number of segments:  " << nseg << "\n";
    out << "  break points:\n";
    PrintValueRows(out, static_cast<int>(T.size()), T.data());
    out << "  Coefficients (4 per segment):\n";
    // Power i of a segment sits at 4i + power, so X, Y and Z must each hold 4 * nseg values;
    // segment 2 uses entries 8 to 11.
    for (std::size_t i = 0; i < static_cast<std::size_t>(nseg); ++i) {
        out << "    ";
        for (std::size_t power = 0; power < 4; ++power)
            PrintCoefficientLine(out, *this, 4 * i + power);
        out << "\n";
    }
    out << "  auxP:  ";
    if (!auxP) {
        out << "NULL\n";
    } else if (ctyp == 4) {
        out << "\n";
        // The second bound keeps the index inside auxP when it holds fewer than nseg points.
        for (std::size_t i = 0; i < static_cast<std::size_t>(nseg) && i < auxP->size(); ++i)
            PrintPointLine(out, (*auxP)[i]);
    } else {
        out << "ctyp <> 4 case\n";
    }
}

// --- world image ---

bool pmspline::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::pmspline), "pmspline");
}

// The order and widths written here must match ReadRawImage: four integers, the links of T, X, Y
// and Z (its Skip(16)), the auxP link, the flag and three filler bytes.
bool pmspline::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    pcurve::WriteRawImage(out, identity);
    out.I32(ctyp);
    out.I32(h);
    out.I32(ndim);
    out.I32(nseg);
    for (const std::vector<float>* a : {&T, &X, &Y, &Z}) out.Link(!a->empty());
    out.Link(auxP != nullptr);
    out.Bool(showCtl);
    return out.Zeros(3);
}

// A type the evaluators cannot take, or a segment count whose arrays could not be indexed, is
// refused here, before anything is allocated or evaluated.
bool pmspline::ReadRawImage(imageReader& in) {
    // In file order: ctyp, h, ndim, nseg. They stay in locals until the checks pass, so a refused
    // record leaves these members as they were.
    std::int32_t fields[4] = {0, 0, 0, 0};
    bool aux = false, show = false;
    if (!pcurve::ReadRawImage(in)) return false;
    for (std::int32_t& f : fields) in.I32(f);
    in.Skip(16);
    in.Link(aux);
    in.Bool(show);
    if (!in.Skip(3)) return false;
    if (!PmsCtypValid(fields[0])) {
        Message("Invalid ctype for this parametric spline!");
        return false;
    }
    // The limit, 134217727, keeps the later int products in range: 4 * nseg is at most 536870908.
    constexpr std::int32_t kMaxSegments = std::numeric_limits<std::int32_t>::max() / 16;
    if (fields[3] < 1 || fields[3] > kMaxSegments) return false;
    ctyp = fields[0];
    h = fields[1];
    ndim = fields[2];
    nseg = fields[3];
    // Tells ImaBodyRestored whether auxiliary data was present; auxP itself is filled there.
    storedAux_ = aux;
    showCtl = show;
    return true;
}

// Writes the base part, then T, X, Y, Z and, for ctyp 4, the auxiliary points, the order in which
// ImaBodyRestored reads them. With ctyp 6 the save fails; with another ctyp the auxiliary data is
// left out after a message and the save goes on.
bool pmspline::Save(imageWriter& out) const {
    if (!dcurve::Save(out)) return false;
    for (const std::vector<float>* a : {&T, &X, &Y, &Z})
        out.Floats(static_cast<int>(a->size()), a->data());
    if (!auxP) return out.Ok();
    if (ctyp == 4) return WritePoints(out, *auxP);
    if (ctyp == 6) {
        Message("Cannot yet save rbspline in pmspline.Save!");
        return false;
    }
    Message(kInvalidAux);
    return out.Ok();
}

bool pmspline::ImaBodyRestored(imageReader& in) {
    auxP.reset();
    if (!dcurve::ImaBodyRestored(in)) return false;
    const std::int32_t n = nseg;
    // The total of 13n + 1 floats is tested in 64 bits before an array is read, so a count the
    // input cannot back is refused first: n = 2 needs 27 floats, or 108 bytes. A failure clears
    // all four arrays, so none stays half filled.
    if (!in.CanHold(std::int64_t(n) + 1 + 12 * std::int64_t(n), 4) ||
        !ReadFloatArray(in, n + 1, T) || !ReadFloatArray(in, 4 * n, X) ||
        !ReadFloatArray(in, 4 * n, Y) || !ReadFloatArray(in, 4 * n, Z)) {
        T.clear(), X.clear(), Y.clear(), Z.clear();
        return false;
    }
    if (!storedAux_) return true;
    if (ctyp == 4) {
        // Read into a local and moved to auxP on success, so a failed read leaves auxP null.
        auto points = std::make_unique<std::vector<point3>>();
        if (!ReadPoints(in, 4 * n, *points)) {
            T.clear(), X.clear(), Y.clear(), Z.clear();
            return false;
        }
        auxP = std::move(points);
        return true;
    }
    // No auxiliary values are read here; the curve is kept with auxP null and the restore
    // succeeds.
    Message(ctyp == 6 ? "Cannot yet restore rbspline in pmspline!" : kInvalidAux);
    return true;
}

std::unique_ptr<shape> ReadPmsplineRecord(imageReader& in) {
    std::unique_ptr<pmspline> restored(new pmspline());
    if (!restored->RestoreRecord(in, "pmspline")) return nullptr;
    return restored;
}

}  // namespace tarn
