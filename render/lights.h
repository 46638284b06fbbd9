// The light of a view (OpenGL light 0): a point, directional or spot light, the three prototype
// lights new lights are cloned from, and the choice of a display's light kind.
//
// Apply runs while the model-view matrix is the identity. The views carry their view matrix in
// the projection, so the coordinates OpenGL lights in, and a light's position and direction,
// are the world's: a light placed at a world point stays there as the camera moves.
#pragma once

#include <memory>

#include "geometry/frame.h"
#include "shapes/display.h"

namespace tarn {

class light {
public:
    virtual ~light() = default;
    // Loads the colours and attenuations, then the kind's own parameters, into light 0.
    virtual void Apply() const;
    virtual std::unique_ptr<light> Clone() const = 0;
    // 0 base, 1 point, 2 directional, 3 spot.
    virtual int LightKind() const { return 0; }
    // Position through f as a homogeneous point, direction through f as a vector.
    virtual void TransformLight(const frame& f) = 0;
    // Position from f's origin, direction from f's y axis.
    virtual void PlaceLight(const frame& f) = 0;

    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {1, 1, 1, 1};
    float specular[4] = {1, 1, 1, 1};
    float spare = 0;
    float constantAttenuation = 1;
    float linearAttenuation = 0;
    float quadraticAttenuation = 0;
};

class pointLight final : public light {
public:
    void Apply() const override;
    std::unique_ptr<light> Clone() const override;
    int LightKind() const override { return 1; }
    void TransformLight(const frame& f) override;
    void PlaceLight(const frame& f) override;

    float position[4] = {5, 10, 10, 1};
};

class directLight final : public light {
public:
    directLight();
    void Apply() const override;
    std::unique_ptr<light> Clone() const override;
    int LightKind() const override { return 2; }
    void TransformLight(const frame& f) override;
    void PlaceLight(const frame& f) override;

    float direction[3] = {0, 0, 1};
};

class spotLight final : public light {
public:
    void Apply() const override;
    std::unique_ptr<light> Clone() const override;
    int LightKind() const override { return 3; }
    void TransformLight(const frame& f) override;
    void PlaceLight(const frame& f) override;

    float position[4] = {5, 10, 10, 1};
    float direction[3] = {-0.57735026f, -0.57735026f, -0.57735026f};
    float cutoff = 10;  // degrees
    float exponent = 25;
};

// The prototype of index 0 (point), 1 (directional) or 2 (spot); null for other indices.
const light* PrototypeLight(int index);
// A display's holder of l (frees it with delete).
lightHolder HoldLight(std::unique_ptr<light> l);
// A clone of the point prototype: the light a new display gets.
lightHolder DefaultLight();
// Replaces d's light by a clone of prototype index (0, 1 or 2); false for other indices.
bool NewLight(display& d, int index);
// The prototype index of d's light (point 0, directional 1, spot 2); 0 when it has none.
int LightIndex(const display& d);

}  // namespace tarn
