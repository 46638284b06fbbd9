// Shapes drawn with lines of a width and a pen style: the base of every curve and of the frame
// objects. They are not drawn in shaded mode (showShaded starts false).
#pragma once

#include <cstdint>

#include "shapes/shape.h"

namespace tarn {

class lineShape : public shape {
public:
    lineShape() { showShaded = false; }

    // --- attributes ---
    void SetLineStyle(int style) override { lnStyle = style; }
    void SetTreeLineStyle(int style) override;
    void SetLineWidth(int width) override { lnWidth = width; }
    void SetTreeLineWidth(int width) override;
    void GetLineAttr(int& style, int& width) const override {
        style = lnStyle;
        width = lnWidth;
    }

    // --- listing ---
    // The base lines, then "  Rendering data:" with the width, the style and "    mat     :".
    void PrintBody(std::ostream& out) const override;

    // --- raw object image (116 bytes: the base part, then lnWidth and lnStyle) ---
    bool WriteLineShapeImage(imageWriter& out, std::uint32_t identity) const;
    bool ReadLineShapeImage(imageReader& in);

    std::int32_t lnWidth = 1;
    std::int32_t lnStyle = 0;

protected:
    lineShape(const lineShape& source) = default;
};

// The four rendering-data lines that line and render shapes share.
void PrintRenderingData(std::ostream& out, int width, int style);

}  // namespace tarn
