/*
 * Sends point, directional and spot lights to GL_LIGHT0, moves them by frames, and makes new ones.
 * Each kind's Apply first sends the shared colours and attenuations through light::Apply, then its
 * own placement. New lights are clones of three constant prototypes, so editing a display's light
 * doesn't alter the defaults. The display owns its light through a lightHolder.
 */
#include "render/lights.h"

#include <GL/gl.h>

#include <algorithm>

namespace tarn {

namespace {

// Either places the light at the frame's origin, ignoring the old position, or multiplies the old
// position by the frame's matrix.
void SetPosition(float position[4], const frame& f, bool transform) {
    if (!transform) {
        const point3 o = Origin(f);
        position[0] = o.x, position[1] = o.y, position[2] = o.z, position[3] = 1;
        return;
    }
    // The product is written back into position, so the old values must be copied before the first
    // row overwrites one.
    const float p[4] = {position[0], position[1], position[2], position[3]};
    for (int row = 0; row < 4; ++row) {
        double sum = 0;
        // The matrix is stored by columns. A translation by (2, 0, 0) has its 2 in f.m[12], so (1,
        // 1, 1, 1) becomes (3, 1, 1, 1).
        for (int col = 0; col < 4; ++col) sum += double(f.m[col * 4 + row]) * p[col];
        position[row] = static_cast<float>(sum);
    }
}

void SetDirection(float direction[3], const vector3& v) {
    direction[0] = v.x, direction[1] = v.y, direction[2] = v.z;
}

vector3 DirectionOf(const float direction[3]) { return {direction[0], direction[1], direction[2]}; }

}  // namespace

void light::Apply() const {
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, constantAttenuation);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, linearAttenuation);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, quadraticAttenuation);
}

// --- point ---

void pointLight::Apply() const {
    light::Apply();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    // GL_LIGHT0 keeps its settings between calls, so a cone left by an earlier spot light has to
    // be opened; 180 means light in all directions.
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
}

std::unique_ptr<light> pointLight::Clone() const { return std::make_unique<pointLight>(*this); }
void pointLight::TransformLight(const frame& f) { SetPosition(position, f, true); }
void pointLight::PlaceLight(const frame& f) { SetPosition(position, f, false); }

// --- directional ---

directLight::directLight() {
    vector3 d;
    // The vector's length is the root of 525, about 22.9, so the default direction is about (0.22,
    // 0.87, 0.44).
    Normalize({5, 20, 10}, d);
    SetDirection(direction, d);
}

void directLight::Apply() const {
    light::Apply();
    // A fourth component of 0 makes OpenGL treat the position as a direction towards an infinitely
    // distant light, which also turns attenuation off.
    const float position[4] = {direction[0], direction[1], direction[2], 0};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

std::unique_ptr<light> directLight::Clone() const { return std::make_unique<directLight>(*this); }

void directLight::TransformLight(const frame& f) {
    SetDirection(direction, ApplyToVector(f, DirectionOf(direction)));
}

// A directional light has no place, so just the frame's y axis is taken.
void directLight::PlaceLight(const frame& f) { SetDirection(direction, YAxis(f)); }

// --- spot ---

void spotLight::Apply() const {
    light::Apply();
    // OpenGL transforms both position and direction by the model-view matrix current at these
    // calls.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, direction);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, cutoff);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, exponent);
}

std::unique_ptr<light> spotLight::Clone() const { return std::make_unique<spotLight>(*this); }

void spotLight::TransformLight(const frame& f) {
    SetPosition(position, f, true);
    SetDirection(direction, ApplyToVector(f, DirectionOf(direction)));
}

void spotLight::PlaceLight(const frame& f) {
    SetPosition(position, f, false);
    SetDirection(direction, YAxis(f));
}

// --- prototypes and the display's light ---

const light* PrototypeLight(int index) {
    static const pointLight point;
    static const directLight directional;
    static const spotLight spot;
    static const light* const prototypes[3] = {&point, &directional, &spot};
    // An index outside 0 to 2 gives null, which NewLight relies on to refuse it.
    return index >= 0 && index < 3 ? prototypes[index] : nullptr;
}

lightHolder HoldLight(std::unique_ptr<light> l) {
    // The raw pointer passes from the unique_ptr to the holder, whose deleter frees it.
    return lightHolder(l.release(), [](light* p) { delete p; });
}

lightHolder DefaultLight() { return HoldLight(PrototypeLight(0)->Clone()); }

bool NewLight(display& d, int index) {
    const light* prototype = PrototypeLight(index);
    // Checked before the assignment, so a refused index leaves the display's present light in
    // place.
    if (!prototype) return false;
    d.lightP = HoldLight(prototype->Clone());
    return true;
}

// LightKind counts from 1 and the index from 0, so kind 3 gives 2. Kind 0 is held at 0, and a
// display without a light also gives 0.
int LightIndex(const display& d) { return d.lightP ? std::max(d.lightP->LightKind() - 1, 0) : 0; }

}  // namespace tarn
