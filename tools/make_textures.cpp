// Writes the three built-in texture pictures, 128 x 128 pixels, 24 bits, uncompressed:
// checker.bmp (a checkerboard), sky.bmp (a sky gradient with soft clouds) and rock.bmp
// (rock-like noise). The output directory is the first argument, "res" when none is given.
//
// The pictures are the same on every run and every machine: the noise is value noise over
// an integer hash of the lattice points, computed with arithmetic that IEEE floats do exactly
// alike everywhere (no random-number library, no transcendental functions). The noise wraps
// around at the picture's edges, so the clouds and the rock tile seamlessly across the width
// (and the rock across the height) when a texture repeats.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "render/bitmap.h"

namespace tarn {
namespace {

constexpr int kSize = 128;

struct rgb {
    float r, g, b;
};

// A value in [0, 1) for the lattice point (x, y) of the noise with the given seed.
float LatticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / 16777216.0f;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Value noise at (x, y) in lattice units, repeating every period units in both directions.
float ValueNoise(float x, float y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float sx = Smooth(x - static_cast<float>(x0));
    const float sy = Smooth(y - static_cast<float>(y0));
    const int xa = x0 % period, xb = (x0 + 1) % period;
    const int ya = y0 % period, yb = (y0 + 1) % period;
    const float bottom = Mix(LatticeValue(xa, ya, seed), LatticeValue(xb, ya, seed), sx);
    const float top = Mix(LatticeValue(xa, yb, seed), LatticeValue(xb, yb, seed), sx);
    return Mix(bottom, top, sy);
}

// Sum of octaves of value noise at pixel (px, py), normalised to [0, 1); the first octave has
// cells lattice cells across the picture, each further one twice as many at half the weight.
float FractalNoise(int px, int py, int cells, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o, cells *= 2, weight *= 0.5f) {
        const float scale = static_cast<float>(cells) / kSize;
        sum += weight * ValueNoise(static_cast<float>(px) * scale, static_cast<float>(py) * scale,
                                   cells, seed + static_cast<std::uint32_t>(o));
        total += weight;
    }
    return sum / total;
}

float SmoothStep(float lo, float hi, float v) {
    return Smooth(std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f));
}

rgb MixColour(rgb a, rgb b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

unsigned char Channel(float v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

void SetColour(bitmap& b, int x, int y, rgb c) {
    unsigned char* p = BmpPixel(b, x, y);
    p[0] = Channel(c.r);
    p[1] = Channel(c.g);
    p[2] = Channel(c.b);
}

// Squares of 16 pixels, white in the bottom-left corner.
rgb CheckerColour(int x, int y) {
    const bool white = ((x / 16) + (y / 16)) % 2 == 0;
    return white ? rgb{255, 255, 255} : rgb{0, 0, 0};
}

// Pale at the horizon (the bottom row), deep blue at the top, with soft white clouds.
rgb SkyColour(int x, int y) {
    const rgb horizon{200, 225, 250}, zenith{40, 90, 190}, cloud{250, 250, 255};
    const rgb sky = MixColour(horizon, zenith, static_cast<float>(y) / (kSize - 1));
    const float cover = SmoothStep(0.45f, 0.75f, FractalNoise(x, y, 4, 5, 11));
    return MixColour(sky, cloud, 0.9f * cover);
}

// Grey-brown grain with a fine speckle and darker cracks where a second noise crosses its middle
// value.
rgb RockColour(int x, int y) {
    const rgb stone{120, 110, 98};
    const float grain = 0.5f + 0.8f * FractalNoise(x, y, 8, 5, 23) + 0.2f * LatticeValue(x, y, 29);
    const float crack = std::fabs(FractalNoise(x, y, 4, 4, 37) - 0.5f);
    const float shade = grain * (0.45f + 0.55f * SmoothStep(0.0f, 0.04f, crack));
    return {stone.r * shade, stone.g * shade, stone.b * shade};
}

bool WritePicture(const std::string& path, rgb (*colour)(int, int)) {
    bitmap b = BlankBitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) SetColour(b, x, y, colour(x, y));
    }
    if (!WriteBmp24(path, b)) {
        std::fprintf(stderr, "make_textures: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "res";
    const bool ok = tarn::WritePicture(dir + "/checker.bmp", tarn::CheckerColour) &&
                    tarn::WritePicture(dir + "/sky.bmp", tarn::SkyColour) &&
                    tarn::WritePicture(dir + "/rock.bmp", tarn::RockColour);
    return ok ? 0 : 1;
}
