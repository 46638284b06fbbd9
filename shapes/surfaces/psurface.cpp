#include "shapes/surfaces/psurface.h"

#include <vector>

#include "shapes/discrete/dsurface.h"
#include "shapes/discrete/quadric.h"
#include "shapes/display.h"
#include "shapes/gdi_device.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr float kOutlineLength = 2.0f;

}  // namespace

psurface::psurface(float a0, float a1, float b0, float b1, int ur, int vr, int spacing)
    : u0(a0), u1(a1), v0(b0), v1(b1), ures(ur), vres(vr), spcng(spacing) {}

psurface::psurface(const psurface& source)
    : renderShape(source),
      u0(source.u0),
      u1(source.u1),
      v0(source.v0),
      v1(source.v1),
      ures(source.ures),
      vres(source.vres),
      spcng(source.spcng),
      bodyP(source.bodyP ? std::make_unique<psfBody>(*source.bodyP) : nullptr) {
    if (source.trimP) Message("Cannot copy trim data in psurface yet!");
}

psurface::~psurface() {
    if (trimP) Message("Cannot free trim data yet!");
}

// --- attributes ---

void psurface::SetReproject(bool on) {
    if (bodyP) bodyP->wasMoved = on;
}

// --- projection and 2-D drawing ---

void psurface::PrepareBody() {
    if (bodyP) bodyP->MakeDisplayData();
}

void psurface::ProjectBody(display& d) {
    if (!bodyP) return;
    // The record must exist before flags can be computed into it; for a trimmed surface a new
    // record keeps its flags at 0.
    bodyP->MakeDisplayData();
    if (!Trimmed()) bodyP->ComputeVisibility(d, frameOf);
}

void psurface::ReProject(display& d) {
    if (!bodyP) return;
    if (!bodyP->dpyP) {
        Message("NULL dpyP in psfBody::ReProjectBody!");
        return;
    }
    if (!Trimmed()) bodyP->ComputeVisibility(d, frameOf);
    // Cleared only at the end, so the early return for a missing record leaves the request
    // pending.
    bodyP->wasMoved = false;
}

void psurface::DrawWireframe(gdiDevice& device, display& d) const {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const psfBody& body = *bodyP;
    device.SetXorMode(false);
    device.SetPen(lnStyle, lnWidth, hue);
    frame toClip;
    d.ComposeWclipTr(frameOf, toClip);
    std::vector<clipPoint> clip(static_cast<std::size_t>(body.NumPoints()));
    for (int k = 0; k < body.NumPoints(); ++k) clip[k] = ApplyHomogeneous(toClip, body.points[k]);
    for (int r = 0; r < body.numRows; ++r) {
        d.ClipLineTo(device, clip[body.Point(r, 0)], false);
        for (int c = 1; c < body.numCols; ++c)
            d.ClipLineTo(device, clip[body.Point(r, c)], body.EdgeDrawn(body.RowEdge(r, c - 1)));
    }
    for (int c = 0; c < body.numCols; ++c) {
        d.ClipLineTo(device, clip[body.Point(0, c)], false);
        for (int r = 1; r < body.numRows; ++r)
            d.ClipLineTo(device, clip[body.Point(r, c)], body.EdgeDrawn(body.ColumnEdge(r - 1, c)));
    }
}

void psurface::DrawGdi(gdiDevice& device, display& d) {
    if (!bodyP) return;
    // Must come before showing is tested, because ComputeVisibility sets showing anew.
    if (bodyP->wasMoved) ReProject(d);
    if (visible && bodyP->showing && !Trimmed()) DrawWireframe(device, d);
}

void psurface::ShowGdi(gdiDevice& device, display& d) {
    if (Trimmed()) {
        Message("Cannot SHOW trimmed surfaces yet!");
        return;
    }
    // Builds the body if needed, and projects only when no flags exist. Unlike DrawGdi, this path
    // tests neither visible nor showing.
    if (!EnsureBody()) return;
    if (!bodyP->HasDisplayData()) ProjectBody(d);
    DrawWireframe(device, d);
}

void psurface::DrawOutline(gdiDevice& device, display& d) {
    if (!EnsureBody()) return;
    const psfBody& body = *bodyP;
    device.SetPen(kPenSolid, 1, kHighlightColour);
    frame toClip;
    d.ComposeWclipTr(frameOf, toClip);
    for (int j = 0; j < body.Vres(); ++j) {
        for (int i = 0; i < body.Ures(); ++i) {
            const point3 from =
                Average4(body.points[body.Point(j, i)], body.points[body.Point(j, i + 1)],
                         body.points[body.Point(j + 1, i + 1)], body.points[body.Point(j + 1, i)]);
            // The mark runs from the mean of the cell's four corners along its normal: for the
            // unit normal (0,0,1), from (1,1,0) to (1,1,2).
            const point3 to = Add(from, Scale(kOutlineLength, body.facetNormals[body.Cell(j, i)]));
            d.ClipSegment(device, ApplyHomogeneous(toClip, from), ApplyHomogeneous(toClip, to));
        }
    }
}

const point3* psurface::GetVertexArray() const {
    return bodyP && !bodyP->points.empty() ? bodyP->points.data() : nullptr;
}

// --- view fitting and bodies ---

void psurface::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

bool psurface::EnsureBody() {
    if (!bodyP) MakeBody();
    return bodyP != nullptr;
}

psfBody* psurface::GridBody() {
    // After a resolution change the old body no longer fits, and EvalGeom would index it with the
    // new ures and vres. A resolution of 8 by 8 needs 9 rows and 9 columns.
    if (!bodyP || bodyP->numCols != ures + 1 || bodyP->numRows != vres + 1) return nullptr;
    return bodyP.get();
}

void psurface::MakeBody() {
    // The old body goes first, so a refused resolution leaves none and EnsureBody returns false.
    bodyP.reset();
    if (!SurfaceResOk(ures, vres)) return;
    bodyP = std::make_unique<psfBody>(vres + 1, ures + 1);
    EvalGeom();
}

void psurface::EvalGeom() {
    psfBody* body = GridBody();
    if (!body) return;
    std::vector<float> us(static_cast<std::size_t>(ures) + 1),
        vs(static_cast<std::size_t>(vres) + 1);
    GridParams(u0, u1, ures, us.data());
    GridParams(v0, v1, vres, vs.data());
    for (int j = 0; j <= vres; ++j) {
        for (int i = 0; i <= ures; ++i) {
            const int k = body->Point(j, i);
            NormalAt(us[i], vs[j], body->vertexNormals[k]);
            Eval(us[i], vs[j], body->points[k]);
        }
    }
    GridCentres(u0, u1, ures, us.data());
    GridCentres(v0, v1, vres, vs.data());
    for (int j = 0; j < vres; ++j)
        for (int i = 0; i < ures; ++i) NormalAt(us[i], vs[j], body->facetNormals[body->Cell(j, i)]);
}

// --- surface operations ---

void psurface::GetDomain2d(float& a0, float& a1, float& b0, float& b1) const {
    a0 = u0;
    a1 = u1;
    b0 = v0;
    b1 = v1;
}

void psurface::GetRes2d(int& ur, int& vr) const {
    ur = ures;
    vr = vres;
}

void psurface::SetDomain2d(float a0, float a1, float b0, float b1) {
    if (Trimmed()) {
        Message("Cannot change the domain of a trimmed surface!");
        return;
    }
    u0 = a0;
    u1 = a1;
    v0 = b0;
    v1 = b1;
    if (!bodyP) return;
    EvalGeom();
    if (!InWorld()) return;
    SetReproject(true);
    RefreshViewsOf(*this);
}

void psurface::SetRes2d(int ur, int vr) {
    if (!SurfaceResOk(ur, vr)) {
        Message("Invalid resolution for psurface.");
        return;
    }
    if (ur == ures && vr == vres) return;
    ures = ur;
    vres = vr;
    // The new values must be stored first, since MakeBody takes the body's size from them.
    if (HasBody()) RemakeAfterResChange(*this);
}

bool psurface::NormalAt(float u, float v, vector3& out) const {
    vector3 su, sv;
    UPartial(u, v, su);
    VPartial(u, v, sv);
    return UnitCross(su, sv, out);
}

void psurface::WorldNormalAt(float u, float v, vector3& out) const {
    vector3 n;
    // The result is ignored: where the partials are nearly parallel, n is the short raw cross
    // product, and out is that vector turned by the frame.
    NormalAt(u, v, n);
    out = ApplyToVector(frameOf, n);
}

void psurface::WorldPartials(float u, float v, vector3& su, vector3& sv) const {
    vector3 a, b;
    UPartial(u, v, a);
    VPartial(u, v, b);
    // Partials are directions, so they go through ApplyToVector rather than a point
    // transformation.
    su = ApplyToVector(frameOf, a);
    sv = ApplyToVector(frameOf, b);
}

const char* SpacingText(int spacing) {
    if (spacing == kSurfUnifrm) return "unifrm";
    if (spacing == kSurfArcln) return "arcln";
    if (spacing == kSurfCurvd) return "curvd";
    return "";
}

}  // namespace tarn
