#include "shapes/surfaces/pmsurf.h"

#include <cmath>

#include "shapes/curves/ctl_marks.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Finiteness is tested first because a NaN makes the order comparison false and would pass it.
// Equal neighbours are accepted, so {0, 1, 1, 2} passes and {0, 2, 1} does not.
bool BreakPointsOk(const std::vector<float>& T) {
    for (std::size_t k = 0; k < T.size(); ++k) {
        if (!std::isfinite(T[k])) return false;
        if (k > 0 && T[k] < T[k - 1]) return false;
    }
    return true;
}

}  // namespace

pmsurf::pmsurf(int type, int patchType, int m, int n, std::vector<float> tu, std::vector<float> tv,
               std::vector<float> x, std::vector<float> y, std::vector<float> z)
    : psurface(tu.front(), tu.back(), tv.front(), tv.back(), kPmsurfUres, kPmsurfVres, kSurfUnifrm),
      ctyp(type),
      ptype(patchType),
      M(m),
      N(n),
      TU(std::move(tu)),
      TV(std::move(tv)),
      X(std::move(x)),
      Y(std::move(y)),
      Z(std::move(z)) {}

pmsurf::pmsurf(const pmsurf& source)
    : psurface(source),
      ctyp(source.ctyp),
      ptype(source.ptype),
      M(source.M),
      N(source.N),
      TU(source.TU),
      TV(source.TV),
      X(source.X),
      Y(source.Y),
      Z(source.Z),
      showCtl(source.showCtl) {
    // Each surface owns its net, so a copy needs its own points. A ctyp 6 net is dropped without a
    // message, and the copy's auxP stays null.
    if (!source.auxP) return;
    if (ctyp == 4) {
        auxP = std::make_unique<std::vector<point3>>(*source.auxP);
    } else if (ctyp != 6) {
        Message("Invalid ctyp in pmsurf case with auxP <> NULL!");
    }
}

std::unique_ptr<shape> pmsurf::Copy() const { return std::unique_ptr<shape>(new pmsurf(*this)); }

std::unique_ptr<pmsurf> PmsurfP(int ctyp, int ptype, int M, int N, std::vector<float> TU,
                                std::vector<float> TV, std::vector<float> X, std::vector<float> Y,
                                std::vector<float> Z) {
    if (PmsurfDegree(ctyp) == 0) {
        Message("Bad ctyp in pmsurf!");
        return nullptr;
    }
    // The product is formed in 64 bits, since two large ints could overflow before the comparison
    // with the limit.
    if (M < 1 || N < 1 || std::int64_t(M) * N > kMaxPmsurfPatches) return nullptr;
    const std::size_t coefficients = 16 * static_cast<std::size_t>(M) * static_cast<std::size_t>(N);
    if (TU.size() != std::size_t(M) + 1 || TV.size() != std::size_t(N) + 1 ||
        X.size() != coefficients || Y.size() != coefficients || Z.size() != coefficients)
        return nullptr;
    if (!BreakPointsOk(TU) || !BreakPointsOk(TV)) return nullptr;
    return std::unique_ptr<pmsurf>(new pmsurf(ctyp, ptype, M, N, std::move(TU), std::move(TV),
                                              std::move(X), std::move(Y), std::move(Z)));
}

std::unique_ptr<pmsurf> BezierPatchesP(int countV, int countU, std::vector<point3> net, int ures,
                                       int vres) {
    if (countU < 1 || countV < 1 || std::int64_t(countU) * countV > kMaxPmsurfPatches)
        return nullptr;
    const int cols = 3 * countU + 1;
    if (net.size() != static_cast<std::size_t>(cols) * static_cast<std::size_t>(3 * countV + 1))
        return nullptr;
    static constexpr float B[4][4] = {{1, 0, 0, 0}, {-3, 3, 0, 0}, {3, -6, 3, 0}, {-1, 3, -3, 1}};
    const std::size_t n = 16 * static_cast<std::size_t>(countU) * static_cast<std::size_t>(countV);
    std::vector<float> coefs[3] = {std::vector<float>(n), std::vector<float>(n),
                                   std::vector<float>(n)};
    for (int j = 0; j < countV; ++j) {
        for (int i = 0; i < countU; ++i) {
            const std::size_t base =
                16 * (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * countU);
            for (int q = 0; q < 3; ++q) {
                // H[c][r]: the sub-net with its u index first; A = B H B^T holds the
                // coefficient of s^k t^l at A[k][l].
                float H[4][4];
                for (int r = 0; r < 4; ++r) {
                    for (int c = 0; c < 4; ++c) {
                        const point3& p =
                            net[static_cast<std::size_t>(3 * j + r) * cols + 3 * i + c];
                        H[c][r] = q == 0 ? p.x : q == 1 ? p.y : p.z;
                    }
                }
                float BH[4][4];
                for (int k = 0; k < 4; ++k)
                    for (int r = 0; r < 4; ++r) {
                        float sum = 0;
                        for (int c = 0; c < 4; ++c) sum += B[k][c] * H[c][r];
                        BH[k][r] = sum;
                    }
                for (int k = 0; k < 4; ++k)
                    for (int l = 0; l < 4; ++l) {
                        float sum = 0;
                        for (int r = 0; r < 4; ++r) sum += BH[k][r] * B[l][r];
                        coefs[q][base + 4 * l + k] = sum;
                    }
            }
        }
    }
    std::vector<float> TU(static_cast<std::size_t>(countU) + 1),
        TV(static_cast<std::size_t>(countV) + 1);
    for (std::size_t k = 0; k < TU.size(); ++k) TU[k] = static_cast<float>(k);
    for (std::size_t k = 0; k < TV.size(); ++k) TV[k] = static_cast<float>(k);
    std::unique_ptr<pmsurf> s =
        PmsurfP(4, 1, countU, countV, std::move(TU), std::move(TV), std::move(coefs[0]),
                std::move(coefs[1]), std::move(coefs[2]));
    if (!s) return nullptr;
    s->SetRes2d(ures, vres);
    s->auxP = std::make_unique<std::vector<point3>>(std::move(net));
    return s;
}

// --- drawing and control points ---

void pmsurf::DrawGdi(gdiDevice& device, display& d) {
    psurface::DrawGdi(device, d);
    if (showCtl) DrawCtlPts(device, d);
}

void pmsurf::ShowGdi(gdiDevice& device, display& d) {
    psurface::ShowGdi(device, d);
    if (showCtl) DrawCtlPts(device, d);
}

void pmsurf::DrawCtlPts(gdiDevice& device, display& d) {
    if (ctyp == 4 && auxP)
        MarkControlPoints(device, d, static_cast<int>(auxP->size()), auxP->data(), frameOf);
}

bool pmsurf::HasCtlPts() const { return auxP && (ctyp == 4 || ctyp == 6); }

void pmsurf::ToggleCtlPts() {
    showCtl = !showCtl;
    if (ctyp == 4 && auxP) RefreshViewsOf(*this);
}

// --- bodies ---

pmsurfData pmsurf::View() const {
    return {ctyp, M, N, TU.data(), TV.data(), X.data(), Y.data(), Z.data()};
}

void pmsurf::EvalGeom() {
    psfBody* body = GridBody();
    if (!body) return;
    if (PmsurfDegree(ctyp) == 0) {
        Message("Bad ctyp in pmsurf!");
        return;
    }
    PmsurfGrid(View(), u0, u1, v0, v1, ures, vres, body->points.data(), body->vertexNormals.data(),
               body->facetNormals.data());
}

// --- evaluation ---

void pmsurf::Derivs(float u, float v, int order, const char* name, vector3* out) const {
    // out must have room for kNumSurfDerivs vectors. An invalid type sets all of them to zero, so
    // callers still copy defined values.
    if (PmsurfDegree(ctyp) == 0) {
        Message("Bad ctyp in pmsurf!");
        for (int k = 0; k < kNumSurfDerivs; ++k) out[k] = {0, 0, 0};
        return;
    }
    const pmsurfData data = View();
    PatchDerivs(data, LocatePatch(data, u, v, name), order, out);
    // Negating the u partial alone turns su x sv round: (1,0,0) and (0,1,0) give (0,0,1), while
    // (-1,0,0) and (0,1,0) give (0,0,-1).
    if (order >= 1 && Reversed()) out[1] = Negate(out[1]);
}

void pmsurf::Eval(float u, float v, point3& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 0, "pmsurf Eval", d);
    out = d[0];
}

void pmsurf::UPartial(float u, float v, vector3& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 1, "pmsurf::UPartial", d);
    out = d[1];
}

void pmsurf::VPartial(float u, float v, vector3& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 1, "pmsurf::VPartial", d);
    out = d[2];
}

void pmsurf::UvPartials(float u, float v, surfPartials& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 1, "pmsurf::UvPartials", d);
    out.s = d[0];
    out.su = d[1];
    out.sv = d[2];
}

bool pmsurf::UUPartial(float u, float v, vector3& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 2, nullptr, d);
    out = d[3];
    return PmsurfDegree(ctyp) != 0;
}

bool pmsurf::UPartials2(float u, float v, surfPartials& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 2, nullptr, d);
    out.s = d[0];
    out.su = d[1];
    out.suu = d[3];
    return PmsurfDegree(ctyp) != 0;
}

bool pmsurf::VVPartial(float u, float v, vector3& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 2, nullptr, d);
    out = d[5];
    return PmsurfDegree(ctyp) != 0;
}

bool pmsurf::VPartials2(float u, float v, surfPartials& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 2, nullptr, d);
    out.s = d[0];
    out.sv = d[2];
    out.svv = d[5];
    return PmsurfDegree(ctyp) != 0;
}

bool pmsurf::AllPartials(float u, float v, surfPartials& out) const {
    vector3 d[kNumSurfDerivs];
    Derivs(u, v, 2, nullptr, d);
    out = {d[0], d[1], d[2], d[3], d[4], d[5]};
    return PmsurfDegree(ctyp) != 0;
}

}  // namespace tarn
