/*
 * Transfers a display's lighting switches, and a shape's material, into the current OpenGL state.
 */
#include "render/lighting.h"

#include <GL/gl.h>

#include "render/lights.h"

namespace tarn {

void ApplyLighting(const display& d) {
    if (d.lightingOn) {
        glEnable(GL_LIGHTING);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, d.ambient);
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, d.localViewer ? 1 : 0);
        if (d.colourMaterial) {
            glDisable(GL_COLOR_MATERIAL);
        } else {
            // The tracked faces and terms are chosen before enabling, because enabling copies the
            // current colour into whichever terms are selected at that moment.
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        // A display without a light object is treated like one whose light is switched off.
        if (d.lightOn && d.lightP) {
            d.lightP->Apply();
            glEnable(GL_LIGHT0);
        } else {
            glDisable(GL_LIGHT0);
        }
    } else {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
    }
    glShadeModel(d.shadingMode == 2 ? GL_SMOOTH : GL_FLAT);
}

void LoadMaterialGL(const material& m) {
    // While colour material is enabled, front ambient and diffuse follow the current colour, so
    // those two values have no effect.
    glMaterialfv(GL_FRONT, GL_EMISSION, m.emission);
    glMaterialfv(GL_FRONT, GL_AMBIENT, m.ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, m.diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, m.specular);
    glMaterialf(GL_FRONT, GL_SHININESS, m.shininess);
}

}  // namespace tarn
