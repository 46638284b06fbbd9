#include "shapes/render_shape.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/line_shape.h"
#include "shapes/render_context.h"
#include "shapes/texture.h"
#include "shapes/view_hooks.h"

namespace tarn {

renderShape::renderShape(const renderShape& source)
    : shape(source),
      lnWidth(source.lnWidth),
      lnStyle(source.lnStyle),
      mat(source.mat),
      texP(source.texP ? source.texP->Copy() : nullptr) {}

// --- attributes ---

void renderShape::SetHue(colour c) {
    shape::SetHue(c);
    // Bytes 0 to 255 become 0 to 1: a red of 51 gives 0.2. Only diffuse changes; the other
    // material colours stay.
    mat.diffuse[0] = static_cast<float>(ColourRed(c)) / 255.0f;
    mat.diffuse[1] = static_cast<float>(ColourGreen(c)) / 255.0f;
    mat.diffuse[2] = static_cast<float>(ColourBlue(c)) / 255.0f;
    mat.diffuse[3] = 1.0f;
}

void renderShape::SetTreeLineStyle(int style) {
    ForEachInSubtree([style](shape& s) { s.SetLineStyle(style); });
}

void renderShape::SetTreeLineWidth(int width) {
    ForEachInSubtree([width](shape& s) { s.SetLineWidth(width); });
}

void renderShape::SetMaterial(const material& m) {
    mat = m;
    if (InWorld()) RefreshViewsOf(*this);
}

// --- world image body and listing ---

bool renderShape::ImaBodyRestored(imageReader& in) {
    // Dropped first, so a failed restore leaves no earlier texture behind.
    texP.reset();
    if (!shape::ImaBodyRestored(in)) return false;
    if (!storedLinks.texture) return true;
    texP = ReadTextureRecord(in);
    return texP != nullptr;
}

void renderShape::PrintBody(std::ostream& out) const {
    shape::PrintBody(out);
    PrintRenderingData(out, lnWidth, lnStyle);
    out << "    texP    :  " << NullText(texP != nullptr) << "\n";
}

bool renderShape::Save(imageWriter& out) const {
    if (!shape::Save(out)) return false;
    if (texP && !WriteTextureRecord(out, *texP)) return false;
    return out.Ok();
}

// --- raw object image ---

bool renderShape::WriteRenderShapeImage(imageWriter& out, std::uint32_t identity) const {
    WriteShapeImage(out, identity);
    out.I32(lnWidth);
    out.I32(lnStyle);
    WriteMaterial(out, mat);
    return out.Link(texP != nullptr);
}

bool renderShape::ReadRenderShapeImage(imageReader& in) {
    // Read into locals, so a failure here keeps the old line attributes and material, though the
    // base part is already replaced.
    std::int32_t width = 0, style = 0;
    material m;
    bool textureFollows = false;
    if (!ReadShapeImage(in)) return false;
    in.I32(width);
    in.I32(style);
    ReadMaterial(in, m);
    if (!in.Link(textureFollows)) return false;
    lnWidth = width;
    lnStyle = style;
    mat = m;
    storedLinks.texture = textureFollows;
    return true;
}

void renderShape::DrawChosenFaces(renderContext& c) {
    const int mode = c.ShadingMode();
    // Binding is tried last, only for a textured shape outside wireframe; if it fails, the shape
    // is drawn untextured below.
    if (HasTexture() && mode != 0 && c.BindTexture(*texP)) {
        c.SetColourSource(hue, mat);
        // Smooth shading with lighting switched off falls back to the plain textured faces.
        if (mode == 2 && c.LightingOn()) {
            DrawFacesSmoothTextured(c);
        } else {
            DrawFacesTextured(c);
        }
        return;
    }
    c.DisableTexturing();
    if (mode == 1 || mode == 2) {
        c.SetColourSource(hue, mat);
        if (mode == 2 && c.LightingOn()) {
            DrawFacesSmooth(c);
        } else {
            DrawFacesFlat(c);
        }
    } else {
        c.SetColour(hue);
        DrawEdges(c);
    }
}

}  // namespace tarn
