#include "display/vuport.h"

#include <algorithm>

#include "display/view_area.h"

namespace tarn {

tarnVuport::tarnVuport(int i, std::unique_ptr<display> dpy, const camera& c)
    : index(i), displayP(std::move(dpy)), windowP(&noWindow_) {
    displayP->hostP = this;
    SetViewCamera(c);
}

void tarnVuport::SetWindowPort(viewWindowPort* port) { windowP = port ? port : &noWindow_; }

void tarnVuport::SetViewCamera(const camera& c) {
    cam = c;
    displayP->SetCamera(cam);
}

void tarnVuport::ApplyViewCamera() {
    displayP->ApplyCamera(cam);
    Redraw();
}

void tarnVuport::SetViewCameraFrame(const frame& camToWorld) {
    InvertRigid(camToWorld, cam.view);
    ApplyViewCamera();
}

void tarnVuport::ZoomView(int steps) {
    if (displayP->IsOrthographic()) {
        if (displayP->Zoom(steps)) ApplyViewCamera();
        return;
    }
    // Focal length 1 and 5 steps give 1.4; 20 steps down would give -0.6, which the clamp raises
    // to 0.1, so the value stays positive.
    cam.focal = std::clamp(cam.focal + 0.08f * steps, 0.1f, 1000.0f);
    ApplyViewCamera();
}

void tarnVuport::SpinView(int h, int v) {
    if (displayP->IsOrthographic())
        displayP->Pan(h, v);
    else if (spinMovesCamera)
        displayP->SpinCamera(h, v);
    else
        displayP->SpinShape(h, v);
}

// Pans move the camera (or the window) and re-apply it themselves; the other keys move the
// view matrix in the camera's own space, the eye staying in place for the turns.
void tarnVuport::CameraKey(cameraKey key) {
    const bool persp = displayP->IsPerspective();
    switch (key) {
        case cameraKey::kUp:
            if (!persp) return displayP->Pan(0, 1);
            DollyInverse(cam.view, -1);
            break;
        case cameraKey::kDown:
            if (!persp) return displayP->Pan(0, -1);
            DollyInverse(cam.view, 1);
            break;
        case cameraKey::kRight:
            return displayP->Pan(1, 0);
        case cameraKey::kLeft:
            return displayP->Pan(-1, 0);
        case cameraKey::kPageUp:
        case cameraKey::kHome:
            // Turns need perspective; otherwise the key neither changes the record nor redraws.
            if (!persp) return;
            TurnInverseX(cam.view, key == cameraKey::kPageUp ? 0.1f : -0.1f);
            break;
        case cameraKey::kPageDown:
        case cameraKey::kEnd:
            if (!persp) return;
            TurnInverseY(cam.view, key == cameraKey::kPageDown ? 0.1f : -0.1f);
            break;
    }
    ApplyViewCamera();
}

void tarnVuport::Redraw() {
    if (draw) draw(*this);
}

void tarnVuport::RefreshViews() {
    if (areaP)
        areaP->Refresh();
    else
        Redraw();
}

}  // namespace tarn
