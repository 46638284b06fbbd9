// A parametric surface for the framework tests, given by closed-form point and partials.
#pragma once

#include <functional>
#include <memory>

#include "shapes/surfaces/psurface.h"

namespace tarn::test {

struct surfaceMap {
    std::function<point3(float, float)> point;
    std::function<vector3(float, float)> su;
    std::function<vector3(float, float)> sv;
};

// S(u, v) = (u, v (1 - u), 0): S_u x S_v = (0, 0, 1 - u), so cells left of u = 1 face +z and
// cells right of it face -z.
inline surfaceMap Fold() {
    return {[](float u, float v) {
                return point3{u, v * (1 - u), 0};
            },
            [](float, float v) {
                return vector3{1, -v, 0};
            },
            [](float u, float) {
                return vector3{0, 1 - u, 0};
            }};
}

// The paraboloid z = u^2 + v^2 over the (u, v) plane; its unit normal is
// (-2u, -2v, 1) / sqrt(1 + 4u^2 + 4v^2).
inline surfaceMap Paraboloid() {
    return {[](float u, float v) {
                return point3{u, v, u * u + v * v};
            },
            [](float u, float) {
                return vector3{1, 0, 2 * u};
            },
            [](float, float v) {
                return vector3{0, 1, 2 * v};
            }};
}

class mapSurface final : public psurface {
public:
    mapSurface(surfaceMap m, float a0, float a1, float b0, float b1, int ur, int vr)
        : psurface(a0, a1, b0, b1, ur, vr, kSurfUnifrm), map_(std::move(m)) {}

    void Print(std::ostream& out) const override {
        out << "Shape type:  test surface\n";
        PrintBody(out);
    }
    bool WriteIma(imageWriter& out) const override { return WriteSurfaceRecord(out, 135, "test"); }
    std::unique_ptr<shape> Copy() const override {
        return std::unique_ptr<shape>(new mapSurface(*this));
    }
    void Eval(float u, float v, point3& out) const override { out = map_.point(u, v); }
    void UPartial(float u, float v, vector3& out) const override {
        out = map_.su(u, v);
        if (Reversed()) out = Negate(out);
    }
    void VPartial(float u, float v, vector3& out) const override { out = map_.sv(u, v); }
    void UvPartials(float u, float v, surfPartials& out) const override {
        Eval(u, v, out.s);
        UPartial(u, v, out.su);
        VPartial(u, v, out.sv);
    }
    bool UUPartial(float, float, vector3&) const override { return false; }
    bool UPartials2(float, float, surfPartials&) const override { return false; }
    bool VVPartial(float, float, vector3&) const override { return false; }
    bool VPartials2(float, float, surfPartials&) const override { return false; }
    bool AllPartials(float, float, surfPartials&) const override { return false; }

    // The raw image and restore of the common part, for the record tests.
    bool Restore(imageReader& in) { return RestoreRecord(in, "test"); }
    using psurface::GridBody;

private:
    mapSurface(const mapSurface& source) = default;
    surfaceMap map_;
};

inline std::unique_ptr<mapSurface> FoldSurface(int ures) {
    return std::make_unique<mapSurface>(Fold(), 0.0f, float(ures), 0.0f, 1.0f, ures, 1);
}

}  // namespace tarn::test
