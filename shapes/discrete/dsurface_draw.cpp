// OpenGL drawing of a discrete surface. Draw chooses by the display's shading mode, lighting
// and the shape's texture between textured faces, flat or smooth faces and wireframe edges;
// the five face operations draw the polyhedral body: faces as triangle fans, or, textured, as
// a fan of quads (c0, ci, ci+1, ci+2) closed by one triangle when a corner is left over, with
// the texture square on each quad. Immediate mode carries the per-face normals and texture
// coordinates.
#include "shapes/discrete/dsurface.h"
#include "shapes/render_context.h"

namespace tarn {

namespace {

constexpr float kQuadTexture[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Corner normals for smooth faces, one face normal before the face otherwise.
enum class normals { kNone, kFace, kCorners };

void Corner(renderContext& c, const dsfBody& body, int vindex, bool cornerNormal) {
    const dsfVertex& v = body.vertices[body.vindices[vindex]];
    if (cornerNormal) c.Normal(body.normals[v.normx]);
    c.Vertex(body.points[v.px]);
}

void TexturedFace(renderContext& c, const dsfBody& body, const dsfFacet& f, normals mode) {
    const bool corners = mode == normals::kCorners && f.smooth;
    if (mode == normals::kFace || (mode == normals::kCorners && !f.smooth))
        c.Normal(body.normals[f.normx]);
    const int last = f.endvx;
    int i = f.begvx + 1;
    for (; i + 2 <= last; i += 2) {
        const int quad[4] = {f.begvx, i, i + 1, i + 2};
        c.Begin(primitive::kQuads);
        for (int k = 0; k < 4; ++k) {
            c.TexCoord(kQuadTexture[k][0], kQuadTexture[k][1]);
            Corner(c, body, quad[k], corners);
        }
        c.End();
    }
    if (i + 1 > last) return;
    const int triangle[3] = {f.begvx, i, i + 1};
    c.Begin(primitive::kTriangles);
    for (int k = 0; k < 3; ++k) {
        c.TexCoord(kQuadTexture[k][0], kQuadTexture[k][1]);
        Corner(c, body, triangle[k], corners);
    }
    c.End();
}

void FanFace(renderContext& c, const dsfBody& body, const dsfFacet& f, normals mode) {
    const bool corners = mode == normals::kCorners && f.smooth;
    c.Begin(primitive::kTriangleFan);
    if (mode == normals::kFace || (mode == normals::kCorners && !f.smooth))
        c.Normal(body.normals[f.normx]);
    for (int k = f.begvx; k <= f.endvx; ++k) Corner(c, body, k, corners);
    c.End();
}

}  // namespace

void dsurface::Draw(renderContext& c) {
    if (!EnsureBody()) return;
    c.PushFrame(frameOf);
    DrawChosenFaces(c);
    c.PopFrame();
}

void dsurface::DrawForPick(renderContext& c, int number) {
    if (!EnsureBody()) return;
    c.SetPickColour(number);
    c.PushFrame(frameOf);
    for (const dsfFacet& f : bodyP->facets) FanFace(c, *bodyP, f, normals::kNone);
    c.PopFrame();
}

void dsurface::DrawFacesTextured(renderContext& c) {
    if (!bodyP) return;
    const normals mode = c.Lit() ? normals::kFace : normals::kNone;
    for (const dsfFacet& f : bodyP->facets) TexturedFace(c, *bodyP, f, mode);
}

void dsurface::DrawFacesFlat(renderContext& c) {
    if (!bodyP) return;
    const normals mode = c.Lit() ? normals::kFace : normals::kNone;
    for (const dsfFacet& f : bodyP->facets) FanFace(c, *bodyP, f, mode);
}

void dsurface::DrawFacesSmoothTextured(renderContext& c) {
    if (!bodyP) return;
    for (const dsfFacet& f : bodyP->facets) TexturedFace(c, *bodyP, f, normals::kCorners);
}

void dsurface::DrawFacesSmooth(renderContext& c) {
    if (!bodyP) return;
    for (const dsfFacet& f : bodyP->facets) FanFace(c, *bodyP, f, normals::kCorners);
}

void dsurface::DrawEdges(renderContext& c) {
    if (!bodyP) return;
    c.SetLineWidth(static_cast<float>(lnWidth));
    c.SetLineStipple(lnWidth, lnStyle);
    c.Begin(primitive::kLines);
    for (const dsfEdge& e : bodyP->edges) {
        c.Vertex(bodyP->points[e.p0x]);
        c.Vertex(bodyP->points[e.p1x]);
    }
    c.End();
}

}  // namespace tarn
