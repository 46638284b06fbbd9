// The surface material of a render shape: four RGBA colours and the shininess, 17 floats
// (68 bytes in a world image), copied by value.
#pragma once

namespace tarn {

class imageReader;
class imageWriter;

struct material {
    float emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float ambient[4] = {0.1f, 0.1f, 0.1f, 1.0f};
    float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float specular[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    float shininess = 20.0f;
};

// The material every render shape starts with.
inline constexpr material kDefaultMaterial{};

inline constexpr int kMaterialImageSize = 68;

// The 68-byte image: emission, ambient, diffuse, specular (4 floats each), then shininess.
bool WriteMaterial(imageWriter& out, const material& m);
bool ReadMaterial(imageReader& in, material& m);

}  // namespace tarn
