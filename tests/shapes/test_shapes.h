// Small concrete shapes and the display for the shape base class tests.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "shapes/dummy_shape.h"
#include "shapes/render_shape.h"
#include "shapes/view_box.h"
#include "tests/support/fake_display.h"

namespace tarn::testing {

// A render shape with nothing of its own: stands in for the surfaces.
class testSurface : public renderShape {
public:
    testSurface() = default;
    void Print(std::ostream& out) const override { out << "Shape type:  test surface\n"; }
    bool WriteIma(imageWriter& out) const override { return Save(out); }
    std::unique_ptr<shape> Copy() const override {
        return std::unique_ptr<shape>(new testSurface(*this));
    }
    int Kind() const override { return 4; }
    void DrawGdi(gdiDevice&, display&) override {}
    void ShowGdi(gdiDevice&, display&) override {}
    void Draw(renderContext&) override {}

protected:
    testSurface(const testSurface&) = default;
};

// A shape whose body is one point, in its own coordinates.
class onePointShape : public dummyShape {
public:
    explicit onePointShape(point3 p) : point_(p) {}
    bool HasBody() const override { return true; }
    void AddToViewBox(viewBox& box) override { AddPointsToViewBox(box, 1, &point_, frameOf); }

private:
    point3 point_;
};

// Maps world (x, y) to view-port (x / 10, y / 10) and rejects points with negative z.
class fakeDisplay : public test::fakeDisplay {
public:
    fakeDisplay() {
        perspective = true;
        rejectBehind = true;
    }
};

}  // namespace tarn::testing
