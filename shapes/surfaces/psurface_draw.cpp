// OpenGL drawing of a parametric surface's grid body. Draw chooses by the display's shading
// mode, lighting and the shape's texture, as for discrete surfaces; the five face operations
// draw the grid: each cell as the two triangles (p[r+1][c], p[r][c], p[r+1][c+1]) and
// (p[r][c], p[r][c+1], p[r+1][c+1]) (with the texture square's corners on them when
// textured), smooth faces as one triangle strip per pair of rows from the point and vertex
// normal arrays, and the wireframe as one line strip per row and one per column.
#include "shapes/render_context.h"
#include "shapes/surfaces/psurface.h"

namespace tarn {

namespace {

// The two triangles of cell (r, c): corners as (row offset, column offset), with their
// texture coordinates.
struct corner {
    int dr, dc;
    float s, t;
};
constexpr corner kCellCorners[6] = {{1, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1},
                                    {0, 0, 0, 0}, {0, 1, 1, 0}, {1, 1, 1, 1}};

enum class cellNormals { kNone, kCell, kVertex };

void Triangles(renderContext& c, const psfBody& body, bool textured, cellNormals normals) {
    c.Begin(primitive::kTriangles);
    for (int r = 0; r < body.Vres(); ++r) {
        for (int col = 0; col < body.Ures(); ++col) {
            if (normals == cellNormals::kCell) c.Normal(body.facetNormals[body.Cell(r, col)]);
            for (const corner& k : kCellCorners) {
                const int p = body.Point(r + k.dr, col + k.dc);
                if (textured) c.TexCoord(k.s, k.t);
                if (normals == cellNormals::kVertex) c.Normal(body.vertexNormals[p]);
                c.Vertex(body.points[p]);
            }
        }
    }
    c.End();
}

}  // namespace

void psurface::Draw(renderContext& c) {
    if (!EnsureBody()) return;
    c.PushFrame(frameOf);
    DrawChosenFaces(c);
    c.PopFrame();
}

void psurface::DrawForPick(renderContext& c, int number) {
    if (!EnsureBody()) return;
    c.SetPickColour(number);
    c.PushFrame(frameOf);
    psfBody& body = *bodyP;
    for (int r = 0; r < body.Vres(); ++r)
        c.DrawElements(primitive::kTriangleStrip, body.points.data(), 2 * body.numCols,
                       body.StripIndices(r));
    c.PopFrame();
}

void psurface::DrawFacesTextured(renderContext& c) {
    if (!bodyP) return;
    Triangles(c, *bodyP, true, c.Lit() ? cellNormals::kCell : cellNormals::kNone);
}

void psurface::DrawFacesFlat(renderContext& c) {
    if (!bodyP) return;
    Triangles(c, *bodyP, false, c.Lit() ? cellNormals::kCell : cellNormals::kNone);
}

void psurface::DrawFacesSmoothTextured(renderContext& c) {
    if (!bodyP) return;
    Triangles(c, *bodyP, true, cellNormals::kVertex);
}

void psurface::DrawFacesSmooth(renderContext& c) {
    if (!bodyP) return;
    psfBody& body = *bodyP;
    for (int r = 0; r < body.Vres(); ++r)
        c.DrawElementsWithNormals(primitive::kTriangleStrip, body.points.data(),
                                  body.vertexNormals.data(), 2 * body.numCols,
                                  body.StripIndices(r));
}

void psurface::DrawEdges(renderContext& c) {
    if (!bodyP) return;
    const psfBody& body = *bodyP;
    c.SetLineWidth(static_cast<float>(lnWidth));
    c.SetLineStipple(lnWidth, lnStyle);
    for (int r = 0; r < body.numRows; ++r)
        c.DrawArrays(primitive::kLineStrip, body.points.data(), body.Point(r, 0), body.numCols);
    for (int col = 0; col < body.numCols; ++col) {
        c.Begin(primitive::kLineStrip);
        for (int r = 0; r < body.numRows; ++r) c.Vertex(body.points[body.Point(r, col)]);
        c.End();
    }
}

}  // namespace tarn
