// A set of points drawn as single pixels (2-D) or GL points. Objects come from world images
// and copies.
//
// World image: code 50, the base raw image and bodyP at 108 (112 bytes), the base part's
// records, then the 16-byte point body image and its points when there is a body.
#pragma once

#include <memory>
#include <vector>

#include "shapes/discrete/point_body.h"
#include "shapes/shape.h"

namespace tarn {

class dpoints : public shape {
public:
    explicit dpoints(std::vector<point3> points);

    // --- listing and world images ---
    // "Shape type:  dpoints", the base lines, "  bodyP :  " and "NULL" or the body lines, and
    // a last empty line.
    void Print(std::ostream& out) const override;
    // "Error saving dpoints!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- attributes and type queries ---
    void SetReproject(bool on) override {
        if (bodyP) bodyP->wasMoved = on;
    }
    dpoints* AsDpoints() override { return this; }
    int Dimension() const override { return 0; }
    int Kind() const override { return 1; }
    bool HasBody() const override { return bodyP != nullptr; }

    // --- drawing ---
    // Clears wasMoved; draws when visible.
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    const point3* GetVertexArray() const override;
    void Draw(renderContext& context) override;
    void DrawForPick(renderContext& context, int number) override;

    // --- view fitting and picking ---
    void AddToViewBox(viewBox& box) override;
    // Mode 1, and mode 4 until a surface was hit: the nearest point.
    void Pick(display& d, pickRecord& pick) override;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    std::unique_ptr<pointBody> bodyP;

protected:
    dpoints() = default;
    dpoints(const dpoints& source);

    friend std::unique_ptr<shape> ReadDpointsRecord(imageReader& in);

private:
    bool storedBody_ = false;  // the raw image read said a body follows
};

// Reads a dpoints record after its code byte (50). Null after "Error restoring dpoints!" or
// "Error restoring body in dpoints!".
std::unique_ptr<shape> ReadDpointsRecord(imageReader& in);

// The vertex pick of point sets under the pick record's mode.
void PickPointSet(shape& s, display& d, pickRecord& pick, const pointBody* body);

}  // namespace tarn
