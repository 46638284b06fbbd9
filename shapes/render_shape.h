// Shapes drawn with full rendering data: line attributes, a material whose diffuse colour
// follows the hue, and an optional texture the shape owns. The base of discrete and parametric
// surfaces and of robots.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/material.h"
#include "shapes/shape.h"
#include "shapes/texture.h"

namespace tarn {

class renderShape : public shape {
public:
    renderShape() = default;

    // --- attributes ---
    // Also sets the material's diffuse colour to (red, green, blue) / 255 with alpha 1.
    void SetHue(colour c) override;
    void SetLineStyle(int style) override { lnStyle = style; }
    void SetTreeLineStyle(int style) override;
    void SetLineWidth(int width) override { lnWidth = width; }
    void SetTreeLineWidth(int width) override;
    void GetLineAttr(int& style, int& width) const override {
        style = lnStyle;
        width = lnWidth;
    }
    const material* GetMaterial() const override { return &mat; }
    void PutMaterial(const material& m) override { mat = m; }
    // Copies m in and refreshes the views when the shape is in the world.
    void SetMaterial(const material& m) override;

    // --- textures ---
    bool TakesTexture() const override { return true; }
    bool HasTexture() const override { return texP != nullptr; }
    void SetTexture(std::unique_ptr<texture> t) override { texP = std::move(t); }
    texture* GetTexture() const override { return texP.get(); }

    // --- world image body and listing ---
    // The base part, then the texture record when the raw image said one follows.
    bool ImaBodyRestored(imageReader& in) override;
    // The base lines, the rendering data and "    texP    :  ".
    void PrintBody(std::ostream& out) const override;
    // The base part, then the texture record when there is a texture.
    bool Save(imageWriter& out) const override;

    // --- face drawing, chosen by the shading mode ---
    virtual void DrawFacesTextured(renderContext& context) { (void)context; }
    virtual void DrawFacesFlat(renderContext& context) { (void)context; }
    virtual void DrawFacesSmoothTextured(renderContext& context) { (void)context; }
    virtual void DrawFacesSmooth(renderContext& context) { (void)context; }
    virtual void DrawEdges(renderContext& context) { (void)context; }
    // The face operation the display's shading mode, lighting and the texture choose: textured
    // faces (smooth when lit), flat or smooth faces, or the edges in wireframe.
    void DrawChosenFaces(renderContext& context);

    // --- raw object image (188 bytes: base part, lnWidth, lnStyle, mat at 116, texP at 184) ---
    bool WriteRenderShapeImage(imageWriter& out, std::uint32_t identity) const;
    bool ReadRenderShapeImage(imageReader& in);

    std::int32_t lnWidth = 1;
    std::int32_t lnStyle = 0;
    material mat = kDefaultMaterial;
    std::unique_ptr<texture> texP;

protected:
    // Line attributes and material are copied; the texture becomes a copy of the source's.
    renderShape(const renderShape& source);
};

}  // namespace tarn
