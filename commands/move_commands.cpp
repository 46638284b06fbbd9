#include "commands/move_commands.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/object_state.h"
#include "display/display.h"
#include "display/display_math.h"
#include "display/gdi_device.h"
#include "display/view_area.h"
#include "geometry/frame.h"
#include "render/view_drawing.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"
#include "shell/drag.h"

namespace tarn {

namespace {

constexpr std::uint32_t kForegroundColour = 0xFFFFFF;

point3 Plus(const point3& p, const vector3& v, float k = 1.0f) {
    return {p.x + k * v.x, p.y + k * v.y, p.z + k * v.z};
}

vector3 Minus(const point3& a, const point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The user frame of the perspective display (view 0), as it is now: "CurFrm:" may have made
// a new one since the panel opened.
frmObj* UserFrame(viewArea& area) {
    objectCommandState& st = ObjectState();
    st.userFrame = area.View(0).Display().GetUserFrame();
    return st.userFrame;
}

// --- the object following the drag ---

// The frames of the shapes a move changes, as they were when the drag started.
struct savedPlacement {
    shape* s;
    frame f;
    std::int32_t counter;
};
std::vector<savedPlacement> gSaved;

// Every shape TransformAffixed and TranslateAffixed change: the subtrees of the affix group's
// members, or of the object alone.
void SavePlacements(shape& object) {
    gSaved.clear();
    auto save = [](shape& s) { gSaved.push_back({&s, s.frameOf, s.renormalizeCount}); };
    if (object.afxdP == nullptr) {
        object.ForEachInSubtree(save);
        return;
    }
    for (shape* member : object.afxdP->members) member->ForEachInSubtree(save);
}

void RestorePlacements(const world& w) {
    for (const savedPlacement& p : gSaved) {
        if (Alive(w, p.s) == nullptr) continue;
        p.s->SetFrame(p.f);
        p.s->renormalizeCount = p.counter;
    }
}

// --- the move step ---

vector3 TranslationAt(const display& d, int px, int py) {
    const objectCommandState& st = ObjectState();
    float s = 0, t = 0;
    ComputeCoeffs(d, ViewPlanePoint(d, px, py), s, t);
    return {s * st.moveAxis1.x + t * st.moveAxis2.x, s * st.moveAxis1.y + t * st.moveAxis2.y,
            s * st.moveAxis1.z + t * st.moveAxis2.z};
}

// Whether pixel (px, py) lies within a pixel of the move origin's image. The plane point found
// there is rounding noise about the origin, and its direction no direction to turn to.
bool OnMoveOrigin(const display& d, int px, int py) {
    const point3 o = ObjectState().moveOrigin;
    int pixel[2];
    if (!d.WorldToScreen(o.x, o.y, o.z, pixel)) return false;
    return std::abs(px - pixel[0]) <= 1 && std::abs(py - pixel[1]) <= 1;
}

// The rotation about the move plane's normal through the move origin that turns the plane's
// first axis onto the direction of the click; false when the click is on the origin.
bool RotationAt(viewArea& area, const display& d, int px, int py, frame& m) {
    const objectCommandState& st = ObjectState();
    if (OnMoveOrigin(d, px, py)) return false;
    vector3 u;
    if (!Normalize(TranslationAt(d, px, py), u)) return false;
    frmObj* uf = UserFrame(area);
    if (uf == nullptr) return false;
    const frame& user = uf->frameOf;
    const vector3 x = XAxis(user), y = YAxis(user), z = ZAxis(user);
    // The user frame's axes after the turn.
    vector3 b1, b2, b3;
    switch (st.moveMode) {
        case kMoveXY:
            b1 = u, b2 = Cross(z, u), b3 = z;
            break;
        case kMoveXZ: {
            const vector3 yu = Cross(y, u);
            b1 = u, b2 = y, b3 = {-yu.x, -yu.y, -yu.z};
            break;
        }
        default:
            b1 = x, b2 = u, b3 = Cross(x, u);
            break;
    }
    frame turned, axes, axesInverse, r;
    FrameFromAxes(b1, b2, b3, {0, 0, 0}, turned);
    FrameFromAxes(x, y, z, {0, 0, 0}, axes);
    InvertRigid(axes, axesInverse);
    Compose(turned, axesInverse, r);
    // About the origin o: p -> R (p - o) + o.
    const point3 o = st.moveOrigin;
    const vector3 ro = ApplyToVector(r, {o.x, o.y, o.z});
    m = r;
    SetOrigin(m, {o.x - ro.x, o.y - ro.y, o.z - ro.z});
    return true;
}

// Applies the move the pixel gives to the object, from its placement at the drag's start.
// False when the pixel gives no rotation.
bool ApplyMoveAt(viewArea& area, shape& object, int px, int py) {
    const display& d = area.ActiveView().Display();
    RestorePlacements(area.world);
    if (!ObjectState().rotating) {
        object.TranslateAffixed(TranslationAt(d, px, py));
        return true;
    }
    frame m;
    if (!RotationAt(area, d, px, py, m)) return false;
    object.TransformAffixed(m);
    return true;
}

// --- the dial ---

void DrawDial(gdiDevice& device, display& d) {
    objectCommandState& st = ObjectState();
    if (st.dialDisplay != &d || !st.dial) return;
    st.dial->ShowGdi(device, d);
    struct label {
        float k1, k2;
        const char* text;
    };
    constexpr label kLabels[] = {{1, 0, "0"}, {0, 1, "90"}, {-1, 0, "180"}, {0, -1, "-90"}};
    for (const label& l : kLabels) {
        const point3 p = Plus(Plus(st.moveOrigin, st.moveAxis1, l.k1 * kDialLabelDistance),
                              st.moveAxis2, l.k2 * kDialLabelDistance);
        int pixel[2];
        if (d.WorldToScreen(p.x, p.y, p.z, pixel))
            device.TextOut(pixel[0], pixel[1], l.text, st.dottedPen.colour);
    }
}

void StopDial() {
    objectCommandState& st = ObjectState();
    st.dialDisplay = nullptr;
    st.dottedPenHeld = false;
    SetCommandOverlay(nullptr);
}

// --- the drags ---

void TranslateStep(viewArea& area) {
    shape* object = Alive(area.world, ObjectState().moveObject);
    bool cancelled = false;
    int px = 0, py = 0;
    DragResult(cancelled, px, py);
    if (object == nullptr) return;
    if (cancelled) {
        RestorePlacements(area.world);
    } else {
        ApplyMoveAt(area, *object, px, py);
    }
    gSaved.clear();
    RefreshViewsOf(*object);
}

void RotateStep(viewArea& area) {
    StopDial();
    shape* object = Alive(area.world, ObjectState().moveObject);
    bool cancelled = false;
    int px = 0, py = 0;
    DragResult(cancelled, px, py);
    if (object != nullptr) {
        if (cancelled) {
            RestorePlacements(area.world);
        } else if (!ApplyMoveAt(area, *object, px, py)) {
            RestorePlacements(area.world);
            SetStatusMessage("No rotation: the click was on the move origin!");
        }
    }
    gSaved.clear();
    area.world.Views().Refresh();
}

// The object follows the pointer: each move shows it where a click there would put it.
void Follow(viewArea& area, int px, int py) {
    shape* object = Alive(area.world, ObjectState().moveObject);
    if (object == nullptr) return;
    if (!ApplyMoveAt(area, *object, px, py)) RestorePlacements(area.world);
    area.world.Views().Refresh();
}

void StartDrag(viewArea& area, shape& object) {
    objectCommandState& st = ObjectState();
    // A drag started over one that never ended: what that one showed is undone first.
    RestorePlacements(area.world);
    gSaved.clear();
    StopDial();
    if (!SetUpMovePlane(area)) return;
    SavePlacements(object);
    if (st.rotating) {
        st.dottedPen = {kPenDot, 1, kForegroundColour};
        st.dottedPenHeld = true;
        st.dialDisplay = &area.ActiveView().Display();
        SetCommandOverlay(DrawDial);
        // Drawn before the drag starts, so the redraw keeps the rubber band the drag draws.
        area.ActiveView().Redraw();
    }
    FollowNextDrag([&area](int px, int py) { Follow(area, px, py); });
    if (st.rotating) {
        DragLine([&area] { RotateStep(area); });
    } else {
        DragInPlane([&area] { TranslateStep(area); });
    }
}

// The object to move, chosen from the "OBJECTS" list; step names the continuation in the
// status text of a name the list does not hold.
void ChooseMoveObject(viewArea& area, const char* step) {
    world& w = area.world;
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&area, step](const char* name) {
        objectCommandState& st = ObjectState();
        if (name == nullptr) {
            st.moveObject = nullptr;
            return SetStatusMessage("No object was selected!");
        }
        shape* s = area.world.FindChoice(name);
        if (s == nullptr) return SetStatusMessage(std::string("Impossible case in ") + step + "!");
        st.moveObject = s;
        StartDrag(area, *s);
    });
}

void StartMove(viewArea& area, int mode, bool rotating) {
    objectCommandState& st = ObjectState();
    st.moveMode = mode;
    st.rotating = rotating;
    if (rotating) st.dottedPen = {kPenDot, 1, kForegroundColour};
    shape* object = Alive(area.world, st.moveObject);
    if (object == area.world.worldP.get()) object = nullptr;
    st.moveObject = object;
    if (object == nullptr) {
        ChooseMoveObject(area, rotating ? "GetRotObject" : "GetTranslObject");
        return;
    }
    StartDrag(area, *object);
}

}  // namespace

bool EnterMove(viewArea& area) {
    objectCommandState& st = ObjectState();
    if (area.world.CountShapes() == 0) {
        Message("There are no objects to move!");
        return false;
    }
    display& d = area.ActiveView().Display();
    if (d.IsOrthographic()) {
        Message("In orthographic projection mode!");
        return false;
    }
    frmObj* uf = d.GetUserFrame();
    if (uf == nullptr) {
        Message("No user frame!");
        return false;
    }
    st.userFrame = uf;
    st.userFrameWasVisible = uf->visible;
    if (!st.userFrameWasVisible) {
        noDrawingDevice device;  // the perspective display draws its user frame with OpenGL
        d.ShowUserFrame(device, true);
    }
    shape* current = area.world.Current();
    st.moveObject = current == area.world.worldP.get() ? nullptr : current;
    return true;
}

void LeaveMove(viewArea& area) {
    objectCommandState& st = ObjectState();
    if (!st.userFrameWasVisible) {
        noDrawingDevice device;  // the perspective display draws its user frame with OpenGL
        area.View(0).Display().ShowUserFrame(device, false);
    }
    st.userFrame = nullptr;
    st.moveObject = nullptr;
}

bool SetUpMovePlane(viewArea& area) {
    objectCommandState& st = ObjectState();
    frmObj* uf = UserFrame(area);
    if (uf == nullptr) {
        Message("No user frame!");
        return false;
    }
    const frame& f = uf->frameOf;
    st.moveOrigin = Origin(f);
    switch (st.moveMode) {
        case kMoveXY:
            st.moveAxis1 = XAxis(f), st.moveAxis2 = YAxis(f);
            break;
        case kMoveXZ:
            st.moveAxis1 = XAxis(f), st.moveAxis2 = ZAxis(f);
            break;
        case kMoveYZ:
            st.moveAxis1 = YAxis(f), st.moveAxis2 = ZAxis(f);
            break;
        default:
            return false;
    }
    if (st.rotating && st.dial) {
        frame dialFrame;
        FrameFromAxes(st.moveAxis1, st.moveAxis2, Cross(st.moveAxis1, st.moveAxis2), st.moveOrigin,
                      dialFrame);
        st.dial->SetFrame(dialFrame);
    }
    const display& d = area.ActiveView().Display();
    const point3 ends[3] = {st.moveOrigin, Plus(st.moveOrigin, st.moveAxis1),
                            Plus(st.moveOrigin, st.moveAxis2)};
    int pixels[3][2];
    for (int i = 0; i < 3; ++i) {
        if (!d.WorldToScreen(ends[i].x, ends[i].y, ends[i].z, pixels[i])) {
            Message("Move Frame not in view!");
            return false;
        }
    }
    return SetPlane(st.rotating, pixels[0][0], pixels[0][1], pixels[1][0], pixels[1][1],
                    pixels[2][0], pixels[2][1]);
}

void ComputeCoeffs(const display& d, const point3& p, float& s, float& t) {
    const objectCommandState& st = ObjectState();
    point3 c0, c1, c2;
    d.WorldToCamera(st.moveOrigin, c0);
    d.WorldToCamera(Plus(st.moveOrigin, st.moveAxis1), c1);
    d.WorldToCamera(Plus(st.moveOrigin, st.moveAxis2), c2);
    const vector3 e1 = Minus(c1, c0), e2 = Minus(c2, c0);
    point3 x = p;
    if (!d.IsOrthographic()) {
        const vector3 n = Cross(e1, e2);
        float h = n.x * p.x + n.y * p.y + n.z * p.z;
        if (std::fabs(h) < 1e-6f) {
            Message("c is 0 in ComputeCoeffs!");
            h = 1;
        }
        const float k = (n.x * c0.x + n.y * c0.y + n.z * c0.z) / h;
        x = {k * p.x, k * p.y, k * p.z};
    }
    const float c[2] = {x.x - c0.x, x.y - c0.y};
    Solve2d(e1, e2, c, s, t);
}

void NewMoveObjectCommand(viewArea& area) {
    world& w = area.world;
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&w](const char* name) {
        if (name == nullptr) return SetStatusMessage("No new object was selected!");
        shape* s = w.FindChoice(name);
        if (s == nullptr) return SetStatusMessage("Impossible case in UpdatePickObject!");
        ObjectState().moveObject = s;
        SetStatusMessage(std::string("New object for moving is: ") + name);
    });
}

void StartTranslation(viewArea& area, int mode) { StartMove(area, mode, false); }

void StartRotation(viewArea& area, int mode) { StartMove(area, mode, true); }

void BindMoveCommands(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::moveXYTranslate, [&area] { StartTranslation(area, kMoveXY); });
    tree.BindCommand(commandId::moveXZTranslate, [&area] { StartTranslation(area, kMoveXZ); });
    tree.BindCommand(commandId::moveYZTranslate, [&area] { StartTranslation(area, kMoveYZ); });
    tree.BindCommand(commandId::moveXYRotate, [&area] { StartRotation(area, kMoveXY); });
    tree.BindCommand(commandId::moveXZRotate, [&area] { StartRotation(area, kMoveXZ); });
    tree.BindCommand(commandId::moveYZRotate, [&area] { StartRotation(area, kMoveYZ); });
    tree.BindCommand(commandId::moveNewObject, [&area] { NewMoveObjectCommand(area); });
    if (menuPanel* move = tree.FindPanelByPath("MAIN/Move"))
        SetPanelCallbacks(
            *move, [&area] { return EnterMove(area); }, [&area] { LeaveMove(area); });
}

}  // namespace tarn
