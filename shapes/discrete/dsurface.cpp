#include "shapes/discrete/dsurface.h"

#include <ostream>

#include "shapes/display.h"
#include "shapes/gdi_device.h"
#include "shapes/image_io.h"
#include "shapes/view_box.h"

namespace tarn {

// storedBody is not copied, since it only matters between reading a raw image and restoring its
// body.
dsurface::dsurface(const dsurface& source)
    : renderShape(source),
      bodyP(source.bodyP ? std::make_unique<dsfBody>(*source.bodyP) : nullptr),
      makesBody(source.makesBody) {}

// --- listing ---

void dsurface::PrintBody(std::ostream& out) const {
    renderShape::PrintBody(out);
    out << "  bodyP :  ";
    if (!bodyP) {
        out << "NULL\n";
        return;
    }
    out << "\n";
    bodyP->Print(out);
}

// --- attributes ---

void dsurface::SetReproject(bool on) {
    if (bodyP) bodyP->wasMoved = on;
}

// --- projection and 2-D drawing ---

void dsurface::PrepareBody() {
    if (bodyP) bodyP->MakeDisplayData();
}

void dsurface::ProjectBody(display& d) {
    if (!bodyP) return;
    bodyP->MakeDisplayData();
    bodyP->ReProjectBody(d, frameOf);
}

void dsurface::ReProject(display& d) {
    if (!bodyP) return;
    bodyP->ReProjectBody(d, frameOf);
    bodyP->wasMoved = false;
}

void dsurface::DrawVisibleEdges(gdiDevice& device, display& d) const {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    device.SetPen(lnStyle, lnWidth, hue);
    // One matrix takes local points straight to clip space, so it is composed once for all edges.
    frame toClip;
    d.ComposeWclipTr(frameOf, toClip);
    for (int i = 0; i < bodyP->NumEdges(); ++i) {
        if (!bodyP->EdgeVisible(i)) continue;
        const dsfEdge& e = bodyP->edges[i];
        d.ClipSegment(device, ApplyHomogeneous(toClip, bodyP->points[e.p0x]),
                      ApplyHomogeneous(toClip, bodyP->points[e.p1x]));
    }
}

void dsurface::DrawGdi(gdiDevice& device, display& d) {
    if (!bodyP) return;
    // Comes before the next test because projecting can change showing. Unlike ShowGdi, this
    // neither makes a body nor its display data.
    if (bodyP->wasMoved) ReProject(d);
    if (visible && bodyP->showing) DrawVisibleEdges(device, d);
}

void dsurface::ShowGdi(gdiDevice& device, display& d) {
    if (!EnsureBody()) return;
    if (!bodyP->HasDisplayData()) ProjectBody(d);
    DrawVisibleEdges(device, d);
}

void dsurface::DrawOutline(gdiDevice& device, display& d) {
    if (!EnsureBody()) return;
    device.SetPen(kPenSolid, 1, kHighlightColour);
    frame toClip;
    d.ComposeWclipTr(frameOf, toClip);
    for (const dsfFacet& f : bodyP->facets) {
        const point3 from = FacetCentroid(*bodyP, f);
        // The normal is added in local coordinates, before the transform: from (1,1,0) with normal
        // (0,0,1) the line ends at (1,1,1). Facing is not consulted, so back facets get a line
        // too.
        const point3 to = Add(from, Scale(kOutlineNormalLength, bodyP->normals[f.normx]));
        d.ClipSegment(device, ApplyHomogeneous(toClip, from), ApplyHomogeneous(toClip, to));
    }
}

const point3* dsurface::GetVertexArray() const {
    return bodyP && !bodyP->points.empty() ? bodyP->points.data() : nullptr;
}

// --- view fitting and bodies ---

bool dsurface::EnsureBody() {
    if (!bodyP && makesBody) MakeBody();
    // Tested again after MakeBody, so callers can use bodyP without a check when this returns
    // true.
    return bodyP != nullptr;
}

void dsurface::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

void dsurface::FreeBody() {
    // Without display data, the next ShowGdi projects the body afresh.
    if (bodyP) bodyP->FreeDisplayData();
}

void dsurface::ReverseOrientation() {
    if (bodyP) bodyP->ReverseOrientation();
}

// --- world image body ---

bool dsurface::WriteDsurfaceImage(imageWriter& out, std::uint32_t identity) const {
    WriteRenderShapeImage(out, identity);
    // Save tests the same pointer, so bodyP must not change between the two calls or the reader
    // would expect the wrong records.
    return out.Link(bodyP != nullptr);
}

bool dsurface::ReadDsurfaceImage(imageReader& in) {
    bool bodyFollows = false;
    if (!ReadRenderShapeImage(in) || !in.Link(bodyFollows)) return false;
    storedBody = bodyFollows;
    return true;
}

bool dsurface::Save(imageWriter& out) const {
    // The base part goes first because ImaBodyRestored reads in that order.
    if (!renderShape::Save(out)) return false;
    if (bodyP && !bodyP->Write(out)) return false;
    return out.Ok();
}

bool dsurface::ImaBodyRestored(imageReader& in) {
    // Dropped first, so a failed or absent body record leaves no old body behind.
    bodyP.reset();
    if (!renderShape::ImaBodyRestored(in)) return false;
    if (!storedBody) return true;
    bodyP = ReadDsfBody(in);
    return bodyP != nullptr;
}

}  // namespace tarn
