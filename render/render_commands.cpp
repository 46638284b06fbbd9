#include "render/render_commands.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cctype>
#include <cstdio>

#include "render/colour_pick.h"
#include "render/context_renderer.h"
#include "render/gl_state.h"
#include "render/lights.h"
#include "shapes/shape_node.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// A stored value other than 0 counts as on, so 2 becomes 0 and the next call makes it 1.
void Flip(viewArea& area, std::uint8_t display::*flag) {
    tarnVuport& view = area.ActiveView();
    display& d = view.Display();
    d.*flag = d.*flag ? 0 : 1;
    view.Redraw();
}

constexpr char kShadingLetters[3] = {'W', 'C', 'S'};

// The position in kShadingLetters is the value stored in shadingMode ('C' gives 1), so the order
// of the letters must not change. The letter must already be upper case.
int ShadingIndex(char letter) {
    for (int i = 0; i < 3; ++i)
        if (kShadingLetters[i] == letter) return i;
    return -1;
}

std::string NameOf(const shape& s) { return s.nodeP ? s.nodeP->name : std::string(); }

}  // namespace

void DepthBufferCommand(viewArea& area) {
    tarnVuport& view = area.ActiveView();
    // Read before the flip, so the text announces the state about to be set.
    Message(view.depthBuffer ? "Depth buffer will be turned OFF!"
                             : "Depth buffer will be turned ON!");
    view.depthBuffer = view.depthBuffer ? 0 : 1;
    view.Redraw();
}

void LightingCommand(viewArea& area) { Flip(area, &display::lightingOn); }
void LocalViewerCommand(viewArea& area) { Flip(area, &display::localViewer); }
void LightsCommand(viewArea& area) { Flip(area, &display::lightOn); }
void MaterialCommand(viewArea& area) { Flip(area, &display::colourMaterial); }

void NewLightCommand(viewArea& area) {
    tarnVuport& view = area.ActiveView();
    const int current = LightIndex(view.Display());
    int index = current;
    for (;;) {
        if (!AskInt("Choose Point/Direct/Spot light (0/1/2): ", index)) return;
        // Tested before the range, so entering the current light again leaves without calling
        // NewLight or redrawing.
        if (index == current) return;
        if (index >= 0 && index <= 2) break;
        Message("Invalid input! Reenter value.");
    }
    NewLight(view.Display(), index);
    view.Redraw();
}

void ShadingCommand(viewArea& area) {
    tarnVuport& view = area.ActiveView();
    const int current = view.Display().shadingMode;
    std::string answer;
    int chosen = -1;
    for (;;) {
        if (!Ask("Enter choice of shading (Wireframe,Constant,Smooth):  ", answer)) return;
        // toupper is undefined for negative values, hence the cast to unsigned char. The first
        // letter alone then decides: "smooth" gives 'S', mode 2.
        for (char& c : answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        chosen = answer.empty() ? -1 : ShadingIndex(answer[0]);
        if (chosen == current) return;
        if (chosen >= 0) break;
        Message("Invalid input! Reenter value.");
    }
    view.Display().shadingMode = chosen;
    view.Redraw();
}

std::string BitPlanesText(display& view) {
    const contextRenderer& renderer = ContextRenderer(view);
    if (!renderer.Started()) return "OpenGL not initialized or active!";
    const frameBufferDepths& d = renderer.Depths();
    char counts[64];
    std::snprintf(counts, sizeof counts, "%d,%d,%d,%d", d.redBits, d.greenBits, d.blueBits,
                  d.alphaBits);
    return std::string("The number of R,G,B,Alpha bit planes:  ") + counts;
}

void BitPlanesCommand(viewArea& area) { Message(BitPlanesText(area.ActiveView().Display())); }

void StatusCommand() {
    // Each glGetError takes one pending error away, so a single error gives two messages, its own
    // and then the one for no error.
    for (int shown = 0; shown < 6; ++shown) {
        const GLenum error = glGetError();
        Message(reinterpret_cast<const char*>(gluErrorString(error)));
        if (error == GL_NO_ERROR) break;
    }
    GLboolean doubleBuffer = GL_FALSE;
    GLint aux = 0;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffer);
    glGetIntegerv(GL_AUX_BUFFERS, &aux);
    Message(std::string("Double buffering, Num Aux buffers:  ") +
            (doubleBuffer ? "yes, " : "no, ") + std::to_string(aux));
}

void WriteTextCommand() { Message("Text tests not yet implemented!"); }

void StartPickShape() { SetStatusText(460); }
void StartPickSurface() { SetStatusText(461); }

void PickShapeClick(viewArea& area, int px, int py) {
    tarnVuport& view = area.ActiveView();
    // A context that cannot be made current gives null, and so the same message as a miss.
    shape* s =
        view.Window().MakeCurrent() ? PickShape(view.Display(), area.world, px, py) : nullptr;
    Message(s ? "Shape picked:  " + NameOf(*s) : std::string("Did not point at a shape!"));
}

void PickSurfaceClick(viewArea& area, int px, int py) {
    tarnVuport& view = area.ActiveView();
    shape* s =
        view.Window().MakeCurrent() ? PickSurface(view.Display(), area.world, px, py) : nullptr;
    Message(s ? "Surface picked:  " + NameOf(*s) : std::string("Did not point at a surface!"));
}

}  // namespace tarn
