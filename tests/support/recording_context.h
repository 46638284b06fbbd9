// A drawing context for tests that records every call as one line of text, in order:
// "Push", "Pop", "Colour 255", "Width 2", "Stipple 2 1", "PointSize 3", "Unlit on",
// "NoTexture", "Bind", "Material", "Source", "Pick 7", "DrawArrays loop 0 3",
// "DrawElements lines 6", "ElementsWithNormals", "Begin quads", "Tex 1 0", "Normal 0 0 -1",
// "Vertex 1 0 0", "End". It also keeps the arrays last drawn from and the colour current at
// each DrawElements, and answers the lighting questions from its public fields.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shapes/render_context.h"

namespace tarn::test {

class recordingContext final : public renderContext {
public:
    // The one flag sets both lightingOn and lit; a test that needs them to differ changes the
    // fields afterwards. The display is held by reference and must outlive the context.
    explicit recordingContext(display& d, bool lighting = false)
        : lightingOn(lighting), lit(lighting), display_(d) {}

    bool lightingOn, lit;
    bool colourMaterialOff = false;
    bool bindOk = true;  // the answer of BindTexture
    int shadingMode = 1;

    std::vector<std::string> log;
    // The caller's pointers, not copies, so they can be followed only while the drawn arrays live.
    // DrawArrays sets lastPoints alone, which leaves lastIndices from an earlier DrawElements.
    const point3* lastPoints = nullptr;
    const std::int32_t* lastIndices = nullptr;
    // Entry i belongs to the i-th "DrawElements" line of the log; DrawElementsWithNormals adds
    // none.
    std::vector<std::uint32_t> elementColours;  // the colour current at each DrawElements
    int unlitOn = 0;                            // SetUnlit(true) calls

    display& Display() override { return display_; }
    bool LightingOn() const override { return lightingOn; }
    bool Lit() const override { return lit; }
    int ShadingMode() const override { return shadingMode; }
    bool ColourMaterialOff() const override { return colourMaterialOff; }
    // Only the nesting is recorded; the frame's values are dropped.
    void PushFrame(const frame&) override { log.push_back("Push"); }
    void PopFrame() override { log.push_back("Pop"); }
    void SetColour(std::uint32_t hue) override {
        colour_ = hue;
        log.push_back("Colour " + std::to_string(hue));
    }
    void SetLineWidth(float w) override { log.push_back("Width " + Num(w)); }
    void SetLineStipple(int factor, int style) override {
        log.push_back("Stipple " + std::to_string(factor) + " " + std::to_string(style));
    }
    void SetPointSize(float s) override { log.push_back("PointSize " + Num(s)); }
    void SetUnlit(bool on) override {
        unlitOn += on ? 1 : 0;
        log.push_back(on ? "Unlit on" : "Unlit off");
    }
    void DisableTexturing() override { log.push_back("NoTexture"); }
    // The attempt is logged even when bindOk makes it fail.
    bool BindTexture(texture&) override {
        log.push_back("Bind");
        return bindOk;
    }
    void LoadMaterial(const material&) override { log.push_back("Material"); }
    void SetColourSource(std::uint32_t, const material&) override { log.push_back("Source"); }
    // Leaves colour_ alone, so elementColours keeps reporting the last SetColour, not the pick
    // colour.
    void SetPickColour(int k) override { log.push_back("Pick " + std::to_string(k)); }
    void DrawArrays(primitive kind, const point3* pts, int first, int count) override {
        lastPoints = pts;
        log.push_back("DrawArrays " + Name(kind) + " " + std::to_string(first) + " " +
                      std::to_string(count));
    }
    void DrawElements(primitive kind, const point3* pts, int count,
                      const std::int32_t* indices) override {
        lastPoints = pts;
        lastIndices = indices;
        elementColours.push_back(colour_);
        log.push_back("DrawElements " + Name(kind) + " " + std::to_string(count));
    }
    void DrawElementsWithNormals(primitive, const point3*, const vector3*, int,
                                 const std::int32_t*) override {
        // Neither the primitive nor the count is logged, and lastPoints and lastIndices keep their
        // earlier values.
        log.push_back("ElementsWithNormals");
    }
    void Begin(primitive kind) override { log.push_back("Begin " + Name(kind)); }
    void End() override { log.push_back("End"); }
    void Normal(const vector3& n) override { log.push_back("Normal " + Vec(n)); }
    void TexCoord(float s, float t) override { log.push_back("Tex " + Num(s) + " " + Num(t)); }
    void Vertex(const point3& p) override { log.push_back("Vertex " + Vec(p)); }

    // The calls that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : log) {
            // Searching backwards from position 0 can match only at the start of the line. The
            // test is on characters, not words: "Pick 1" also selects "Pick 12", and an empty
            // prefix selects the whole log.
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }

    // %g keeps six significant digits and drops trailing zeros: 2.0 gives "2", 0.1f gives "0.1"
    // and 1000000 gives "1e+06". Values that differ only beyond the sixth digit therefore log as
    // the same text. The longest result fits well within 32 characters.
    static std::string Num(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
    static std::string Vec(const vector3& v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }

private:
    static std::string Name(primitive kind) {
        // There is no default case, so compilers that check switches over enumerations can report
        // a primitive without a name; such a value comes out as "?".
        switch (kind) {
            case primitive::kPoints:
                return "points";
            case primitive::kLines:
                return "lines";
            case primitive::kLineStrip:
                return "strip";
            case primitive::kLineLoop:
                return "loop";
            case primitive::kTriangles:
                return "triangles";
            case primitive::kTriangleFan:
                return "fan";
            case primitive::kTriangleStrip:
                return "tristrip";
            case primitive::kQuads:
                return "quads";
        }
        return "?";
    }
    display& display_;
    // A DrawElements before the first SetColour records this 0.
    std::uint32_t colour_ = 0;
};

}  // namespace tarn::test
