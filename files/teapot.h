// The teapot example: 32 bicubic Bezier patches from the example's data files (teapot_data.h),
// each a one-patch spline surface, grouped in the world under "teapot" into rim, body, handle,
// spout, lid and bottom.
#pragma once

namespace tarn {

class shape;
class world;

// Builds the teapot below w's current object: the dummy "teapot", its six group dummies and the
// patches below them ("rim1".."rim4", "body1".."body8", ...), at resolution 4. Null after the
// alert or status text of the first failure; what was added before a failure stays.
shape* MakeTeapot(world& w);

// The "Teapot" command: MakeTeapot the first time; while the teapot it made is in the world,
// pressing again does nothing.
class teapotExample {
public:
    explicit teapotExample(world& w) : w_(w) {}
    shape* Run();

private:
    shape* Held() const;

    world& w_;
    shape* made_ = nullptr;
};

}  // namespace tarn
