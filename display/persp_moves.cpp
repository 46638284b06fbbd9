// perspDpy: camera moves (spin, pan, pointing) and the axes and user frame it shows.
#include <cmath>

#include "display/display_host.h"
#include "display/persp_dpy.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// With a host the frame goes there instead of straight into this display. Without one it is
// inverted first, because a camera stores world-to-camera, and the present focal length is carried
// over.
void perspDpy::MoveCamera(const frame& camToWorld) {
    if (hostP) {
        hostP->SetCameraFrame(camToWorld);
        return;
    }
    camera cam;
    InvertRigid(camToWorld, cam.view);
    cam.focal = focal;
    SetCamera(cam);
}

void perspDpy::RefreshViews() {
    if (hostP) hostP->RefreshViews();
}

// a' = cos t a + sin t b and b' = cos t b - sin t a, both normalised.
static void TurnPair(vector3& a, vector3& b, float theta) {
    const float c = std::cos(theta), s = std::sin(theta);
    // Both new vectors are formed from the old pair before either is overwritten; normalising them
    // keeps rounding from changing their lengths over many spins.
    const vector3 a1 = Add(Scale(c, a), Scale(s, b));
    const vector3 b1 = Add(Scale(c, b), Scale(-s, a));
    Normalize(a1, a);
    Normalize(b1, b);
}

void perspDpy::SpinCamera(int h, int v) {
    const frame g = CameraToWorld();
    vector3 x = XAxis(g), y = YAxis(g), z = ZAxis(g);
    point3 eye = Origin(g);
    // The centre lies on the line of sight at eyeDist, so it is the world origin only when the
    // camera looks straight at that.
    const point3 centre = Add(eye, Scale(-eyeDist, z));
    if (h != 0) {
        // Turning z towards x rotates about y. The eye is then set back at eyeDist from the
        // centre: at distance 10 one step moves it along an arc of length 1. The v turn below
        // starts from the z left by this one.
        TurnPair(z, x, 0.1f * h);
        eye = Add(centre, Scale(eyeDist, z));
    }
    if (v != 0) {
        TurnPair(z, y, 0.1f * v);
        eye = Add(centre, Scale(eyeDist, z));
    }
    frame spun;
    FrameFromAxes(x, y, z, eye, spun);
    MoveCamera(spun);
}

void perspDpy::SpinShape(int, int) { Message("SpinShape not yet implemented!"); }

void perspDpy::Pan(int h, int v) {
    frame g = CameraToWorld();
    TranslateAlongX(g, 0.1f * h);
    TranslateAlongY(g, 0.1f * v);
    MoveCamera(g);
}

void perspDpy::Pointing(int px, int py) {
    float wx = 0, wy = 0;
    ScreenToWindow(px, py, wx, wy);
    const frame g = CameraToWorld();
    const point3 eye = Origin(g);
    // Builds the world position of the picked view-plane point: focal along the line of sight,
    // then wx and wy along the camera's own axes.
    point3 q = Add(eye, Scale(-focal, ZAxis(g)));
    q = Add(q, Add(Scale(wx, XAxis(g)), Scale(wy, YAxis(g))));
    frame looking;
    // The direction runs from the point back to the eye, because the camera's z axis points away
    // from what it looks at.
    LookFrameUpright(Subtract(eye, q), eye, looking);
    MoveCamera(looking);
}

// --- axes and user frame ---

void perspDpy::DrawDecorations(renderContext& context) {
    if (axesShown && axesP) axesP->Draw(context);
    if (userFrameP && userFrameP->visible) userFrameP->Draw(context);
}

void perspDpy::DrawAxes(renderContext& context, int) {
    if (axesShown && axesP) axesP->Draw(context);
}

void perspDpy::ToggleAxes() {
    // Without an axes object the switch keeps its value, so axes installed later appear according
    // to the last effective toggle.
    if (!axesP) return;
    axesShown = !axesShown;
    RefreshViews();
}

void perspDpy::SetAxesShape(std::unique_ptr<shape> axes) { axesP = std::move(axes); }

void perspDpy::SetUserFrame(std::unique_ptr<shape> userFrame) { userFrameP = std::move(userFrame); }

void perspDpy::DrawUserFrameGdi(gdiDevice& device) {
    if (!userFrameP || userFrameP->InWorld()) return;
    userFrameP->ForEachInSubtree([this, &device](shape& s) {
        if (!s.HasBody()) s.MakeBody();
        s.DrawGdi(device, *this);
    });
}

void perspDpy::ShowUserFrame(gdiDevice&, bool on) {
    if (!userFrameP || userFrameP->visible == on) return;
    // A frame given to SetUserFrame is stored as it comes, perhaps without a body, so one is made
    // before showing; hiding needs none.
    if (on && !userFrameP->HasBody()) userFrameP->MakeBody();
    userFrameP->SetVisible(on);
    RefreshViews();
}

}  // namespace tarn
