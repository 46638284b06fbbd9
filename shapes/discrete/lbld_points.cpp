#include "shapes/discrete/lbld_points.h"

#include <limits>
#include <ostream>

#include "shapes/discrete/dpoints.h"
#include "shapes/gdi_device.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

void PrintColour(std::ostream& out, colour c) {
    out << "(" << ColourRed(c) << "," << ColourGreen(c) << "," << ColourBlue(c) << ")";
}

bool WriteLabel(imageWriter& out, const pointLabel& label) {
    out.I32(label.px);
    out.Link(true);  // txtP
    out.I32(label.offset);
    // The two styles a label can be drawn in; the reader refuses any other.
    if (label.style != 0 && label.style != 1) out.Refuse();
    out.I32(label.style);
    out.I32(label.size);
    out.U32(label.tfgc);
    out.U32(label.tbkgc);
    return out.Text(&label.txt);
}

bool ReadLabel(imageReader& in, pointLabel& label) {
    std::optional<std::string> text;
    in.I32(label.px);
    in.Skip(4);
    in.I32(label.offset);
    in.I32(label.style);
    in.I32(label.size);
    in.U32(label.tfgc);
    in.U32(label.tbkgc);
    if (!in.Text(text) || (label.style != 0 && label.style != 1)) return false;
    label.txt = text ? *text : std::string();
    return true;
}

}  // namespace

lbldPoints::lbldPoints(bool showPoints, std::vector<point3> points, std::vector<pointLabel> labels)
    : bodyP(std::make_unique<labelBody>()), showPts(showPoints) {
    bodyP->points = std::move(points);
    bodyP->labels = std::move(labels);
    showShaded = false;
}

lbldPoints::lbldPoints(const lbldPoints& source)
    : shape(source),
      bodyP(source.bodyP ? std::make_unique<labelBody>(*source.bodyP) : nullptr),
      showPts(source.showPts) {}

std::unique_ptr<shape> lbldPoints::Copy() const {
    return std::unique_ptr<shape>(new lbldPoints(*this));
}

// --- drawing ---

void WriteString(gdiDevice& device, int style, int x, int y, const std::string& text,
                 colour textColour, int lineHeight) {
    // Style 0 writes the text in one piece. Style 1 stacks its characters: "AB" at y = 100 with
    // line height 12 puts A at 100 and B at 112. For other styles the alert appears and nothing is
    // drawn.
    if (style == 0) {
        device.TextOut(x, y, text, textColour);
    } else if (style == 1) {
        for (char ch : text) {
            device.TextOut(x, y, std::string(1, ch), textColour);
            y += lineHeight;
        }
    } else {
        Message("Unknown style in WriteString!");
    }
}

void lbldPoints::DrawGdi(gdiDevice& device, display& d) {
    // The mark is cleared even when the shape is hidden and nothing is drawn.
    if (bodyP) bodyP->wasMoved = false;
    if (visible) ShowGdi(device, d);
}

void lbldPoints::ShowGdi(gdiDevice& device, display& d) {
    if (!bodyP) return;
    if (showPts) DrawPointsGdi(device, d, frameOf, *bodyP, hue);
    // Each fault is told once for the whole drawing, however many labels share it: a set of
    // thousands of labels would otherwise raise thousands of alerts, each waiting for the user.
    labelFaults faults;
    for (const pointLabel& label : bodyP->labels) ShowLabel(device, d, label, faults);
    if (faults.offset) Message("Cannot yet handle offsets in label objects!");
    if (faults.style) Message("Unknown style in WriteString!");
}

void lbldPoints::ShowLabel(gdiDevice& device, display& d, const pointLabel& label,
                           labelFaults& faults) {
    if (label.txt.empty() || label.px < 0 || label.px >= bodyP->NumPoints()) return;
    const point3 w = ApplyToPoint(frameOf, bodyP->points[static_cast<std::size_t>(label.px)]);
    int pixel[2] = {0, 0};
    if (!d.WorldToScreen(w.x, w.y, w.z, pixel)) return;
    if (label.offset != 0) faults.offset = true;
    if (label.style != 0 && label.style != 1) {
        faults.style = true;
        return;
    }
    WriteString(device, label.style, pixel[0], pixel[1], label.txt, label.tfgc, label.size);
}

// The points are returned without the frame applied, and the pointer lasts only as long as the
// body's point array is neither replaced nor resized.
const point3* lbldPoints::GetVertexArray() const { return bodyP ? bodyP->points.data() : nullptr; }

// --- view fitting, picking and labels ---

void lbldPoints::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

void lbldPoints::Pick(display& d, pickRecord& pick) { PickPointSet(*this, d, pick, bodyP.get()); }

void lbldPoints::SetLabelStyle(int style) {
    if (bodyP)
        for (pointLabel& label : bodyP->labels) label.style = style;
    RefreshViewsOf(*this);
}

// --- listing ---

void lbldPoints::Print(std::ostream& out) const {
    out << "Shape type:  lbldPoints\n";
    PrintBody(out);
    out << "  bodyP :  ";
    if (!bodyP) {
        out << "NULL\n\n";
        return;
    }
    PrintPointBody(out, *bodyP);
    out << "    numLabels :  " << bodyP->labels.size() << "\n";
    out << "      px, txtP, offset, style, size, tfgc, tbkgc\n";
    for (const pointLabel& label : bodyP->labels) {
        out << "      " << label.px << "," << label.txt << "," << label.offset << "," << label.style
            << "," << label.size << ",";
        PrintColour(out, label.tfgc);
        out << ",";
        PrintColour(out, label.tbkgc);
        out << "\n";
    }
    out << "\n";
}

// --- world image ---

bool lbldPoints::Save(imageWriter& out) const {
    if (!shape::Save(out)) return false;
    // Without a body only the shape part is written; the link in WriteIma has already recorded
    // that.
    if (!bodyP) return out.Ok();
    WritePointBodyImage(out, *bodyP);
    // The label count comes before the points, although the labels themselves follow them.
    out.I32(static_cast<std::int32_t>(bodyP->labels.size()));
    out.Link(!bodyP->labels.empty());
    WritePoints(out, bodyP->points);
    for (const pointLabel& label : bodyP->labels) WriteLabel(out, label);
    return out.Ok();
}

bool lbldPoints::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::lbldPoints);
    out.U8(code);
    WriteShapeImage(out, code);
    out.Link(bodyP != nullptr);
    out.Bool(showPts);
    // Filler after the flag, which the reader skips.
    out.Zeros(3);
    if (!out.Ok() || !Save(out)) {
        Message("Error saving lbldPoints!");
        return false;
    }
    return true;
}

// Each label needs at least its 28-byte record and a 4-byte text record (a null text).
bool lbldPoints::ImaBodyRestored(imageReader& in) {
    bodyP.reset();
    if (!shape::ImaBodyRestored(in)) return false;
    if (!storedBody_) return true;
    auto body = std::make_unique<labelBody>();
    std::int32_t numPoints = 0, numLabels = 0;
    ReadPointBodyImage(in, *body, numPoints);
    in.I32(numLabels);
    in.Skip(4);
    if (!ReadPoints(in, numPoints, body->points)) return false;
    if (!in.CanAllocate(numLabels, 32)) return false;
    for (std::int32_t i = 0; i < numLabels; ++i) {
        pointLabel label;
        if (!ReadLabel(in, label)) return false;
        body->labels.push_back(std::move(label));
    }
    bodyP = std::move(body);
    return true;
}

std::unique_ptr<shape> ReadLbldPointsRecord(imageReader& in) {
    std::unique_ptr<lbldPoints> restored(new lbldPoints());
    // Reads the raw part in the order WriteIma wrote it. The body link must be kept now, because
    // ImaBodyRestored needs it to know whether more data follows.
    const auto readRaw = [&] {
        bool shown = false;
        if (!restored->ReadShapeImage(in) || !in.Link(restored->storedBody_) || !in.Bool(shown) ||
            !in.Skip(3))
            return false;
        restored->showPts = shown;
        return true;
    };
    if (!RestoreShapeRecord(*restored, in, "lbldPoints", readRaw)) return nullptr;
    return restored;
}

}  // namespace tarn
