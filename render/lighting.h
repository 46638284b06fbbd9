// The lighting set-up of a view before its shapes are drawn, and the loading of a shape's
// material when colour material is off.
#pragma once

#include "shapes/display.h"
#include "shapes/material.h"

namespace tarn {

// Lighting switch, light-model ambient and local viewer, colour material or per-shape
// materials, light 0 from the display's light, and the shade model of the shading mode.
// Called with the model-view matrix at the identity, so the light is placed in camera
// coordinates.
void ApplyLighting(const display& d);

// Front-face emission, ambient, diffuse, specular and shininess.
void LoadMaterialGL(const material& m);

}  // namespace tarn
