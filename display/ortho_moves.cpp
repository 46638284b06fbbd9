// orthoDpy: zoom, pan and the switches; the camera moves it does not offer report so.
#include "display/display_host.h"
#include "display/ortho_dpy.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

void orthoDpy::RefreshViews() {
    if (hostP) hostP->RefreshViews();
}

// The width is scaled in one go, not step by step: 2 steps turn a width of 20 into 18, and -2
// steps widen it to 22.
bool orthoDpy::Zoom(int steps) {
    if (steps == 0) return false;
    const float w = (xmax - xmin) * (1 - 0.05f * steps);
    // The factor is about zero at 20 steps and negative beyond; the negated test refuses both, and
    // a NaN width as well, before the window is touched.
    if (!(w >= kTol)) return false;
    const float cx = 0.5f * (xmin + xmax);
    FitWindow(cx - w / 2, cx + w / 2, 0.5f * (ymin + ymax));
    return true;
}

void orthoDpy::Pan(int h, int v) {
    const float dx = 0.05f * h;
    // FitWindow takes the y centre and derives the y limits from the aspect, so only the centre is
    // shifted here.
    FitWindow(xmin + dx, xmax + dx, 0.5f * (ymin + ymax) + 0.05f * aspect * v);
    if (hostP)
        hostP->ReapplyCamera();
    else
        UpdateWclipTr();
}

void orthoDpy::DrawAxes(renderContext&, int mode) {
    if (axesShown) DrawGridLines(mode);
}

void orthoDpy::ToggleAxes() {
    axesShown = !axesShown;
    RefreshViews();
}

void orthoDpy::ToggleStdProj() {
    stdproj = !stdproj;
    RefreshViews();
}

void orthoDpy::DrawGrid(int) { Message("DrawGrid not yet implemented!"); }

void orthoDpy::SpinCamera(int, int) {
    Message("SpinCamera not yet implemented in orthographic mode!");
}

void orthoDpy::SpinShape(int, int) {
    Message("SpinShape not yet implemented in orthographic mode!");
}

void orthoDpy::Pointing(int, int) { Message("Pointing not implemented in orthographic mode!"); }

}  // namespace tarn
