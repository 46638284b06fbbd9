// A set of points each of which may carry a text label. The labels are drawn on top of the
// picture by the views (every lbldPoints of the world is in the world's label list); the
// points themselves are drawn only when showPts is set. Nothing is drawn with OpenGL.
//
// World image: code 51, the base raw image, bodyP at 108, showPts at 112 and three reserved
// bytes (116 bytes); the base part's records; then, with a body, the 24-byte label body image,
// the points, and per label its 28-byte record followed by its text record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shapes/discrete/point_body.h"
#include "shapes/shape.h"

namespace tarn {

struct pointLabel {
    std::int32_t px = 0;  // index of the labelled point
    std::string txt;      // an empty text draws nothing
    std::int32_t offset = 0;
    std::int32_t style = 0;  // 0 horizontal, 1 vertical
    std::int32_t size = 10;  // font size, points
    colour tfgc = MakeColour(0, 0, 0);
    colour tbkgc = MakeColour(255, 255, 255);
};

struct labelBody : pointBody {
    std::vector<pointLabel> labels;
};

class lbldPoints : public shape {
public:
    // Takes the points and the labels; not drawn in shaded mode.
    lbldPoints(bool showPoints, std::vector<point3> points, std::vector<pointLabel> labels);

    // --- listing and world images ---
    // "Shape type:  lbldPoints", the base lines, the body lines with the labels, and a last
    // empty line.
    void Print(std::ostream& out) const override;
    // "Error saving lbldPoints!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- attributes and type queries ---
    void SetReproject(bool on) override {
        if (bodyP) bodyP->wasMoved = on;
    }
    int Dimension() const override { return 0; }
    int Kind() const override { return 1; }
    bool HasBody() const override { return bodyP != nullptr; }
    bool HasLabels() const override { return bodyP && !bodyP->labels.empty(); }
    bool IsLabelSet() const override { return true; }

    // --- drawing ---
    // Clears wasMoved; draws when visible.
    void DrawGdi(gdiDevice& device, display& d) override;
    // The points when showPts, then the labels at their points' pixels.
    void ShowGdi(gdiDevice& device, display& d) override;
    const point3* GetVertexArray() const override;
    void Draw(renderContext& context) override { (void)context; }

    // --- view fitting, picking and labels ---
    void AddToViewBox(viewBox& box) override;
    void Pick(display& d, pickRecord& pick) override;
    // Every label's style, then the views are refreshed.
    void SetLabelStyle(int style) override;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    std::unique_ptr<labelBody> bodyP;
    bool showPts = false;

protected:
    lbldPoints() = default;
    lbldPoints(const lbldPoints& source);

    friend std::unique_ptr<shape> ReadLbldPointsRecord(imageReader& in);

private:
    // What the labels of one drawing could not show, told once after them.
    struct labelFaults {
        bool offset = false;
        bool style = false;
    };
    void ShowLabel(gdiDevice& device, display& d, const pointLabel& label, labelFaults& faults);

    bool storedBody_ = false;  // the raw image read said a body follows
};

// Text of a label at pixel (x, y): style 0 in one piece, style 1 one character under the
// other, each lineHeight pixels lower; "Unknown style in WriteString!" for any other style.
void WriteString(gdiDevice& device, int style, int x, int y, const std::string& text,
                 colour textColour, int lineHeight);

// Reads a lbldPoints record after its code byte (51). Null after "Error restoring lbldPoints!"
// or "Error restoring body in lbldPoints!".
std::unique_ptr<shape> ReadLbldPointsRecord(imageReader& in);

}  // namespace tarn
