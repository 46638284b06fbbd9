/*
 * Applies line width and style to whole subtrees, and adds both to the listing and the raw image
 * after the base part.
 */
#include "shapes/line_shape.h"

#include <ostream>

#include "shapes/image_io.h"

namespace tarn {

void lineShape::SetTreeLineStyle(int style) {
    // The setter is virtual, so each shape in the subtree handles the style in its own way.
    ForEachInSubtree([style](shape& s) { s.SetLineStyle(style); });
}

void lineShape::SetTreeLineWidth(int width) {
    ForEachInSubtree([width](shape& s) { s.SetLineWidth(width); });
}

void PrintRenderingData(std::ostream& out, int width, int style) {
    out << "  Rendering data:\n";
    out << "    lnWidth :  " << width << "\n";
    out << "    lnStyle :  " << style << "\n";
    out << "    mat     :\n";
}

void lineShape::PrintBody(std::ostream& out) const {
    shape::PrintBody(out);
    PrintRenderingData(out, lnWidth, lnStyle);
}

bool lineShape::WriteLineShapeImage(imageWriter& out, std::uint32_t identity) const {
    WriteShapeImage(out, identity);
    out.I32(lnWidth);
    return out.I32(lnStyle);
}

bool lineShape::ReadLineShapeImage(imageReader& in) {
    // Read into locals first, so a failure changes neither lnWidth nor lnStyle.
    std::int32_t width = 0, style = 0;
    if (!ReadShapeImage(in)) return false;
    in.I32(width);
    if (!in.I32(style)) return false;
    lnWidth = width;
    lnStyle = style;
    return true;
}

}  // namespace tarn
