// The block draws its faces as the six quads of its corners, each with its facet normal when
// lit; textured, every quad gets the texture square, the bottom quad turned by a quarter.
//
// The body's facets run counter-clockwise seen from outside a box of positive lengths. A
// negative length mirrors the box along its axis and flips that axis's normals, so with an odd
// number of negative lengths the facets' order winds inward against their normals. Such a box
// is drawn with every quad's corners in the reverse order: the faces that OpenGL keeps as
// front faces (for the picture, colour picking and the mesh exports) are then the outside, as
// the normals say. The body itself keeps its order, so its listing and image stay the same.
#include "shapes/discrete/block.h"
#include "shapes/render_context.h"

namespace tarn {

namespace {

constexpr int kQuads[6][4] = {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5},
                              {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
// The same quads from the same first corner the other way round: corner k of a reversed quad
// is corner (4 - k) mod 4 of the quad above.
constexpr int kReversedQuads[6][4] = {{0, 1, 2, 3}, {0, 4, 5, 1}, {1, 5, 6, 2},
                                      {2, 6, 7, 3}, {3, 7, 4, 0}, {4, 7, 6, 5}};
constexpr float kSquare[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr float kBottomSquare[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

// Whether the box is mirrored: an odd number of its lengths is negative.
bool Mirrored(const block& box) { return ((box.a < 0) != (box.b < 0)) != (box.c < 0); }

// The six quads; textured, the bottom one's square is turned by a quarter unless turnBottom is
// false (as the polyhedral body's textured faces have it).
void DrawQuads(renderContext& c, const dsfBody& body, bool normals, bool textured, bool mirrored,
               bool turnBottom = true) {
    const int(*quads)[4] = mirrored ? kReversedQuads : kQuads;
    if (!textured) {
        c.FacedQuads(body.points.data(), quads, 6, normals ? body.normals.data() : nullptr);
        return;
    }
    c.Begin(primitive::kQuads);
    for (int f = 0; f < 6; ++f) {
        if (normals) c.Normal(body.normals[f]);
        const float(*square)[2] = f == 0 && turnBottom ? kBottomSquare : kSquare;
        for (int k = 0; k < 4; ++k) {
            // Each corner keeps its place in the texture square whichever way the quad runs.
            const int corner = mirrored ? (4 - k) % 4 : k;
            c.TexCoord(square[corner][0], square[corner][1]);
            c.Vertex(body.points[quads[f][k]]);
        }
    }
    c.End();
}

// A body read from a file need not have the box's eight corners and six normals; such a body
// is drawn as any polyhedral body.
bool IsBox(const dsfBody* body) {
    return body && body->NumPoints() >= 8 && body->NumNormals() >= 6;
}

}  // namespace

void block::DrawForPick(renderContext& c, int number) {
    EnsureBody();
    if (!IsBox(bodyP.get())) {
        dsurface::DrawForPick(c, number);
        return;
    }
    c.SetPickColour(number);
    c.PushFrame(frameOf);
    DrawQuads(c, *bodyP, false, false, Mirrored(*this));
    c.PopFrame();
}

void block::DrawFacesTextured(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesTextured(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), true, Mirrored(*this));
}

// Smooth and textured, the faces are the body's, each with its facet normal (a block has no
// smooth facets); a mirrored box draws the same corners and squares the other way round.
void block::DrawFacesSmoothTextured(renderContext& c) {
    if (!IsBox(bodyP.get()) || !Mirrored(*this)) {
        dsurface::DrawFacesSmoothTextured(c);
        return;
    }
    DrawQuads(c, *bodyP, true, true, true, false);
}

void block::DrawFacesFlat(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesFlat(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), false, Mirrored(*this));
}

void block::DrawFacesSmooth(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesSmooth(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), false, Mirrored(*this));
}

}  // namespace tarn
