// The world image record and the listing of the shape base part.
//
// Raw image, base part (108 bytes, little-endian):
//   0 class identity word (the writer puts the kind code here; ignored on reading)
//   4 nodeP, 8 frameOf (16 floats), 72 renormalizeCount, 76 visible, 77 showShaded,
//   78 two zero bytes, 80 hue (red, green, blue, 0), 84 rstyle, 85 three zero bytes,
//   88 flags, 92 afxdP, 96 boundP, 100 descriptionP, 104 motionP.
// Reference words are written 1 when set and 0 when null; on reading only boundP and motionP
// mean anything: they say that a bounding shape record or a motion record follows.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

const char* NullText(bool set) { return set ? "NONNULL" : "NULL"; }

const char* TrueText(bool on) { return on ? "TRUE" : "FALSE"; }

// --- raw image ---

// A frame the program can work with: every entry a finite number.
static bool FiniteFrame(const frame& f) {
    return std::all_of(std::begin(f.m), std::end(f.m), [](float v) { return std::isfinite(v); });
}

// A shape whose frame is not finite is not written: the reader would refuse its record.
bool shape::WriteShapeImage(imageWriter& out, std::uint32_t identity) const {
    if (!FiniteFrame(frameOf)) return out.Refuse();
    out.U32(identity);
    out.Link(nodeP != nullptr);
    out.Floats(16, frameOf.m);
    out.I32(renormalizeCount);
    out.Bool(visible);
    out.Bool(showShaded);
    out.Zeros(2);
    out.U32(hue & 0x00ffffffu);
    out.U8(rstyle);
    out.Zeros(3);
    out.I32(flags);
    out.Link(afxdP != nullptr);
    out.Link(boundP != nullptr);
    out.Link(descriptionP.has_value());
    return out.Link(motionP != nullptr);
}

bool shape::ReadShapeImage(imageReader& in) {
    frame f;
    std::int32_t count = 0;
    bool shown = true, shaded = true, unused = false;
    std::uint32_t colourWord = 0;
    std::uint8_t style = 0;
    imageLinks links;
    in.Skip(4);       // class identity word
    in.Link(unused);  // nodeP
    in.Floats(16, f.m);
    in.I32(count);
    in.Bool(shown);
    in.Bool(shaded);
    in.Skip(2);
    in.U32(colourWord);
    in.U8(style);
    in.Skip(3 + 4 + 4);  // reserved, flags, afxdP
    in.Link(links.bound);
    in.Link(unused);  // descriptionP: the description record is always there
    if (!in.Link(links.motion) || !FiniteFrame(f)) return false;
    frameOf = f;
    renormalizeCount = count;
    visible = shown;
    showShaded = shaded;
    hue = colourWord & 0x00ffffffu;
    rstyle = style;
    storedLinks = links;
    return true;
}

// --- what follows the raw image ---

bool shape::ImaBodyRestored(imageReader& in) {
    nodeP = nullptr;
    flags = 0;
    afxdP = nullptr;
    boundP.reset();
    motionP.reset();
    if (!in.Text(descriptionP)) return false;
    if (!storedLinks.motion) return true;
    motionP = ReadMotionRecord(in);
    return motionP != nullptr;
}

bool shape::Save(imageWriter& out) const {
    if (!out.Text(descriptionP)) return false;
    if (motionP && !motionP->WriteIma(out)) return false;
    return out.Ok();
}

// --- listing ---

void shape::PrintBody(std::ostream& out) const {
    out << "Shape name:  ";
    if (nodeP != nullptr && InWorld())
        out << nodeP->name << "\n";
    else
        out << "(Non-world shape)\n";
    if (descriptionP) out << "  descriptionP:  " << *descriptionP << "\n";
    out << "  nodeP   :  " << NullText(nodeP != nullptr) << "\n";
    out << "  frameOf :  \n";
    PrintFrame(frameOf, 6, out);
    out << "  renormalizeCount:  " << renormalizeCount << "\n";
    out << "  visible   :  " << TrueText(visible) << "\n";
    out << "  showShaded:  " << TrueText(showShaded) << "\n";
    out << "  hue(RGB):  (" << ColourRed(hue) << "," << ColourGreen(hue) << "," << ColourBlue(hue)
        << ")\n";
    out << "  rstyle  :  " << static_cast<int>(rstyle) << "\n";
    out << "  flags   :  " << flags << "\n";
    out << "  afxdP   :  " << NullText(afxdP != nullptr) << "\n";
    out << "  boundP  :  " << NullText(boundP != nullptr) << "\n";
    if (motionP) {
        out << "\n";
        motionP->PrintBody(out);
        out << "\n";
    } else {
        out << "  motionP :  NULL\n";
    }
}

bool RestoreShapeRecord(shape& s, imageReader& in, const std::string& kind,
                        const std::function<bool()>& readRaw) {
    if (!readRaw()) {
        Message("Error restoring " + kind + "!");
        return false;
    }
    if (!s.ImaBodyRestored(in)) {
        Message("Error restoring body in " + kind + "!");
        return false;
    }
    return true;
}

}  // namespace tarn
