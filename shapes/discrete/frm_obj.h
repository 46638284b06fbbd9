// A drawn coordinate frame: the x axis with a cross over its end, the y axis with a fork at
// its end and the z axis, a tenth longer, with an arrowhead. It shows its own frame; the
// perspective display keeps two, the coordinate axes and the user frame. It is never picked.
//
// The body is a multi-curve body of twelve points and one multiline piece over eighteen
// indices; EvalGeom rewrites the points for the current size, the indices never change.
#pragma once

#include <memory>

#include "shapes/discrete/multi_curve.h"

namespace tarn {

class frmObj : public multiCurve {
public:
    // frameOf := f, line width 1, style 0, no body yet.
    frmObj(const frame& f, float axisSize);

    // --- listing and world images ---
    // "Shape type:  frmObj", the multi-curve body part, an empty line, "  frame:" with the frame
    // at indent 2, and "  size : ".
    void Print(std::ostream& out) const override;
    // Code 60 and the 128-byte raw image; "Error saving frmObj!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    bool IsPickable() const override { return false; }
    bool IsFrameObject() const override { return true; }

    // --- bodies ---
    void FreeBody() override { bodyP.reset(); }
    void MakeBody() override;
    void EvalGeom() override;

    // The frame it shows: always its own.
    const frame& Frame() const { return frameOf; }

    float size = 1;

protected:
    frmObj() = default;
    frmObj(const frmObj& source) = default;

    // Line-shape part, bodyP at 116, the frame reference at 120 (ignored), size at 124.
    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadFrmObjRecord(imageReader& in);
};

// A frame object of frame f with axes of the given length: the frame shapes a display shows
// (frameShapeMaker of shapes/display.h).
std::unique_ptr<shape> MakeFrameShape(const frame& f, float axisSize);

// Reads a frmObj record after its code byte (60). Null after "Error restoring frmObj!" or
// "Error restoring body in frmObj!".
std::unique_ptr<shape> ReadFrmObjRecord(imageReader& in);

}  // namespace tarn
