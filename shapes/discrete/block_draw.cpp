// The block draws its faces as the six quads of its corners, each with its facet normal when
// lit; textured, every quad gets the texture square, the bottom quad turned by a quarter.
#include "shapes/discrete/block.h"
#include "shapes/render_context.h"

namespace tarn {

namespace {

constexpr int kQuads[6][4] = {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5},
                              {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
constexpr float kSquare[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr float kBottomSquare[4][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

void DrawQuads(renderContext& c, const dsfBody& body, bool normals, bool textured) {
    if (!textured) {
        c.FacedQuads(body.points.data(), kQuads, 6, normals ? body.normals.data() : nullptr);
        return;
    }
    c.Begin(primitive::kQuads);
    for (int f = 0; f < 6; ++f) {
        if (normals) c.Normal(body.normals[f]);
        const float(*square)[2] = f == 0 ? kBottomSquare : kSquare;
        for (int k = 0; k < 4; ++k) {
            if (textured) c.TexCoord(square[k][0], square[k][1]);
            c.Vertex(body.points[kQuads[f][k]]);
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
    DrawQuads(c, *bodyP, false, false);
    c.PopFrame();
}

void block::DrawFacesTextured(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesTextured(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), true);
}

void block::DrawFacesFlat(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesFlat(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), false);
}

void block::DrawFacesSmooth(renderContext& c) {
    if (!IsBox(bodyP.get())) {
        dsurface::DrawFacesSmooth(c);
        return;
    }
    DrawQuads(c, *bodyP, c.Lit(), false);
}

}  // namespace tarn
