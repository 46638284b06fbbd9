// The discrete surface: a render shape whose geometry is a polyhedral body (dsfBody).
//
// Every discrete surface kind (block, facet, genDsurf and the quadrics and sweeps) shares what
// is here: the body's life cycle (made on first need by MakeBody, deep-copied with the shape,
// its display data dropped by FreeBody), facing and edge visibility per display, the 2-D
// drawing of visible edges, picking of vertices, edges and faces, the OpenGL drawing of faces
// and edges by shading mode, the listing and the world image body record.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/discrete/dsf_body.h"
#include "shapes/render_shape.h"

namespace tarn {

// The colour the facet normals are drawn in by DrawOutline (blue).
inline constexpr colour kHighlightColour = MakeColour(0, 0, 255);
// Length of the facet normals DrawOutline draws, in the shape's units.
inline constexpr float kOutlineNormalLength = 1.0f;

class dsurface : public renderShape {
public:
    dsurface() = default;

    // --- listing and world images ---
    // The render-shape lines, then "  bodyP :  " and NULL or the body.
    void PrintBody(std::ostream& out) const override;

    // --- attributes and type queries ---
    void SetReproject(bool on) override;
    // The body's showing flag; false without a body.
    bool IsProjected() const override { return IsBodyValid(); }
    bool IsBodyValid() const { return bodyP && bodyP->showing; }
    dsurface* AsDsurface() override { return this; }
    int Dimension() const override { return 2; }
    int Kind() const override { return 4; }
    bool IsSurface() const override { return true; }
    bool HasBody() const override { return bodyP != nullptr; }

    // --- projection and 2-D drawing ---
    // Makes the body's display data when it has none.
    void PrepareBody() override;
    // Facing and visibility for d, making the display data first when missing.
    void ProjectBody(display& d) override;
    // Re-projects when the frame moved, then draws the visible edges when visible and showing.
    void DrawGdi(gdiDevice& device, display& d) override;
    // "NULL dpyP in dsfBody::ReProjectBody!" without display data; then wasMoved := false.
    void ReProject(display& d) override;
    // Makes and projects the body as needed, then draws the visible edges whatever the flags.
    void ShowGdi(gdiDevice& device, display& d) override;
    // Each facet's normal from its centroid, kOutlineNormalLength long, in kHighlightColour.
    void DrawOutline(gdiDevice& device, display& d) override;
    const point3* GetVertexArray() const override;

    // --- OpenGL drawing ---
    // By shading mode: textured faces, flat or smooth faces, or edges (wireframe).
    void Draw(renderContext& context) override;
    // The faces as triangle fans in the colour of pick number.
    void DrawForPick(renderContext& context, int number) override;
    void DrawFacesTextured(renderContext& context) override;
    void DrawFacesFlat(renderContext& context) override;
    void DrawFacesSmoothTextured(renderContext& context) override;
    void DrawFacesSmooth(renderContext& context) override;
    void DrawEdges(renderContext& context) override;

    // --- view fitting, bodies, picking ---
    void AddToViewBox(viewBox& box) override;
    // Drops the display data only; the body stays.
    void FreeBody() override;
    // Mode 1 PickVertex, 2 PickEdge, 3 and 4 PickFace; the body is projected for d first.
    void Pick(display& d, pickRecord& pick) override;
    using shape::PickVertex;
    // The nearest point of a facing facet (the facets of the first vertex naming the point).
    void PickVertex(display& d, pickRecord& pick);
    // The nearest visible edge, then the nearest facing point.
    void PickEdge(display& d, pickRecord& pick);
    // The nearest facing facet whose screen polygon holds the cursor.
    void PickFace(display& d, pickRecord& pick);

    // --- world image body ---
    // The render-shape part, then the body record when the raw image said a body follows.
    bool ImaBodyRestored(imageReader& in) override;
    // The render-shape part, then the body record when there is a body.
    bool Save(imageWriter& out) const override;

    // --- orientation ---
    virtual void ReverseOrientation();

    std::unique_ptr<dsfBody> bodyP;

protected:
    // The body is copied deeply, without its display data.
    dsurface(const dsurface& source);

    // The render-shape image (188 bytes), then the body reference (4 bytes).
    bool WriteDsurfaceImage(imageWriter& out, std::uint32_t identity) const;
    bool ReadDsurfaceImage(imageReader& in);
    // Makes the body when missing and the kind can make one (a genDsurf cannot); whether there
    // is a body now.
    bool EnsureBody();
    // Draws the visible edges of a projected body with the shape's pen.
    void DrawVisibleEdges(gdiDevice& device, display& d) const;

    bool storedBody = false;  // set by ReadDsurfaceImage: a body record follows
    bool makesBody = true;    // MakeBody builds a body from the shape's parameters
};

}  // namespace tarn
