// Listing and world image record of the parametric spline surface.
#include <algorithm>
#include <ostream>

#include "shapes/curves/pcurve.h"
#include "shapes/discrete/point_body.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/surfaces/pmsurf.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- listing ---

void pmsurf::Print(std::ostream& out) const {
    out << "Shape type:  parametric spline surface\n";
    PrintBody(out);
    out << "\n";
    out << "  ctyp :  " << ctyp << "\n";
    out << (ptype == 0 ? "  general patch\n" : "  Cartesian patch\n");
    out << "  number of u segments:  " << M << "\n";
    out << "  number of v segments:  " << N << "\n";
    out << "  u break points:\n";
    PrintValueRows(out, static_cast<int>(TU.size()), TU.data());
    out << "  v break points:\n";
    PrintValueRows(out, static_cast<int>(TV.size()), TV.data());
    out << "  Coefficients (16 per segment):\n";
    for (std::size_t base = 0; base + 16 <= X.size(); base += 16) {
        out << "    ";
        for (std::size_t k = base; k < base + 16; ++k)
            out << X[k] << "," << Y[k] << "," << Z[k] << "\n";
        out << "\n";
    }
    out << "  auxP:  ";
    if (!auxP) {
        out << "NULL\n";
    } else if (ctyp == 4) {
        out << "\n";
        const std::size_t n = std::min(auxP->size(), static_cast<std::size_t>(M) * N);
        for (std::size_t k = 0; k < n; ++k) PrintPointLine(out, (*auxP)[k]);
    } else {
        out << "ctyp <> 4 case\n";
    }
}

// --- the record's auxiliary net ---

std::vector<point3> pmsurf::PatchNets() const {
    std::vector<point3> patches(16 * static_cast<std::size_t>(M) * N);
    if (!auxP || static_cast<int>(auxP->size()) != NetSize()) return patches;
    const std::size_t cols = 3 * static_cast<std::size_t>(M) + 1;
    std::size_t k = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < M; ++i)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    patches[k++] =
                        (*auxP)[(3 * static_cast<std::size_t>(j) + r) * cols + 3 * i + c];
    return patches;
}

// Walks the patches in the order PatchNets uses. A shared point is assigned by each patch that
// holds it and the last value stays: for M = 2, column 3 comes from c = 3 of patch 0, then from c
// = 0 of patch 1.
void pmsurf::NetFromPatches(const std::vector<point3>& patches) {
    auto net = std::make_unique<std::vector<point3>>(static_cast<std::size_t>(NetSize()));
    const std::size_t cols = 3 * static_cast<std::size_t>(M) + 1;
    std::size_t k = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < M; ++i)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    (*net)[(3 * static_cast<std::size_t>(j) + r) * cols + 3 * i + c] = patches[k++];
    auxP = std::move(net);
}

// --- world image ---

bool pmsurf::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::pmsurf), "pmsurf");
}

bool pmsurf::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    psurface::WriteRawImage(out, identity);
    out.I32(ctyp);
    out.I32(ptype);
    out.I32(M);
    out.I32(N);
    for (const std::vector<float>* a : {&TU, &TV, &X, &Y, &Z}) out.Link(!a->empty());
    out.Link(auxP != nullptr);
    out.Bool(showCtl);
    return out.Zeros(3);
}

// The type and the counts are refused here, before any array is allocated.
bool pmsurf::ReadRawImage(imageReader& in) {
    std::int32_t v[4] = {0, 0, 0, 0};
    bool aux = false, show = false;
    // The values are read into locals and reach the members only once the type and counts have
    // passed, so a refused record leaves these fields untouched.
    if (!psurface::ReadRawImage(in)) return false;
    for (std::int32_t& f : v) in.I32(f);
    // Steps over the five array links that WriteRawImage puts after N; ImaBodyRestored sizes the
    // arrays from M and N instead.
    in.Skip(20);
    in.Link(aux);
    in.Bool(show);
    if (!in.Skip(3)) return false;
    if (PmsurfDegree(v[0]) == 0) {
        Message("Bad ctyp in pmsurf!");
        return false;
    }
    if (v[2] < 1 || v[3] < 1 || std::int64_t(v[2]) * v[3] > kMaxPmsurfPatches) return false;
    ctyp = v[0];
    ptype = v[1];
    M = v[2];
    N = v[3];
    // Kept for ImaBodyRestored, which must know whether a net follows the coefficients.
    storedAux_ = aux;
    showCtl = show;
    return true;
}

// The order TU, TV, X, Y, Z, net is the one ImaBodyRestored reads, so both must change together. A
// ctyp 6 net makes the save fail, while a net with a type other than 4 or 6 shows the message and
// is left out.
bool pmsurf::Save(imageWriter& out) const {
    if (!psurface::Save(out)) return false;
    for (const std::vector<float>* a : {&TU, &TV, &X, &Y, &Z})
        out.Floats(static_cast<int>(a->size()), a->data());
    if (auxP) {
        if (ctyp == 4) {
            WritePoints(out, PatchNets());
        } else if (ctyp == 6) {
            Message("Cannot yet save rbsurf in pmsurf::Save!");
            return false;
        } else {
            Message("Invalid ctyp in pmsurf case with auxP <> NULL!");
        }
    }
    return out.Ok();
}

bool pmsurf::ImaBodyRestored(imageReader& in) {
    auxP.reset();
    if (!psurface::ImaBodyRestored(in)) return false;
    // ReadRawImage must have run first: it limits M N to 2^20, so this is at most 2^24 and fits 32
    // bits.
    const std::int32_t coefficients = 16 * M * N;
    const bool ok = ReadFloatArray(in, M + 1, TU) && ReadFloatArray(in, N + 1, TV) &&
                    ReadFloatArray(in, coefficients, X) && ReadFloatArray(in, coefficients, Y) &&
                    ReadFloatArray(in, coefficients, Z);
    if (!ok) return false;
    // The negated comparison also refuses a NaN, for which the ordering test is false.
    for (std::size_t k = 1; k < TU.size(); ++k)
        if (!(TU[k] >= TU[k - 1])) return false;
    for (std::size_t k = 1; k < TV.size(); ++k)
        if (!(TV[k] >= TV[k - 1])) return false;
    if (!storedAux_) return true;
    if (ctyp == 4) {
        std::vector<point3> patches;
        if (!ReadPoints(in, coefficients, patches)) return false;
        NetFromPatches(patches);
    } else if (ctyp == 6) {
        // Here and in the branch below nothing is read for the net, and the surface is accepted
        // with auxP null.
        Message("Cannot yet restore rbsurf in pmsurf!");
    } else {
        Message("Invalid ctyp in pmsurf case with auxP <> NULL!");
    }
    return true;
}

std::unique_ptr<shape> ReadPmsurfRecord(imageReader& in) {
    // The private default constructor gives a 1 x 1 bicubic shell with empty arrays for
    // RestoreRecord to fill; on failure the unique_ptr frees it.
    std::unique_ptr<pmsurf> restored(new pmsurf());
    if (!restored->RestoreRecord(in, "pmsurf")) return nullptr;
    return restored;
}

}  // namespace tarn
