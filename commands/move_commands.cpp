#include "commands/move_commands.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/command_states.h"
#include "commands/object_state.h"
#include "display/display_math.h"
#include "display/view_area.h"
#include "geometry/frame.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/display.h"
#include "shapes/gdi_device.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"
#include "shell/drag.h"
#include "shell/mouse_mode.h"

namespace tarn {

namespace {

constexpr std::uint32_t kForegroundColour = 0xFFFFFF;

point3 Plus(const point3& p, const vector3& v, float k = 1.0f) {
    return {p.x + k * v.x, p.y + k * v.y, p.z + k * v.z};
}

vector3 Minus(const point3& a, const point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The user frame of the perspective display (view 0), as it is now: "CurFrm:" may have made
// a new one since the panel opened.
shape* UserFrame(objectCommandState& st, viewArea& area) {
    st.userFrame = area.View(0).Display().GetUserFrame();
    return st.userFrame;
}

// --- the object following the drag ---

// Every shape TransformAffixed and TranslateAffixed change: the subtrees of the affix group's
// members, or of the object alone.
void SavePlacements(objectCommandState& st, shape& object) {
    std::vector<savedPlacement>& saved = st.saved;
    saved.clear();
    auto save = [&saved](shape& s) { saved.push_back({&s, s.frameOf, s.renormalizeCount}); };
    if (object.afxdP == nullptr) {
        object.ForEachInSubtree(save);
        return;
    }
    for (shape* member : object.afxdP->members) member->ForEachInSubtree(save);
}

void RestorePlacements(const objectCommandState& st, const world& w) {
    for (const savedPlacement& p : st.saved) {
        if (Alive(w, p.s) == nullptr) continue;
        p.s->SetFrame(p.f);
        p.s->renormalizeCount = p.counter;
    }
}

// --- the move step ---

vector3 TranslationAt(const objectCommandState& st, const display& d, int px, int py) {
    float s = 0, t = 0;
    ComputeCoeffs(st, d, ViewPlanePoint(d, px, py), s, t);
    return {s * st.moveAxis1.x + t * st.moveAxis2.x, s * st.moveAxis1.y + t * st.moveAxis2.y,
            s * st.moveAxis1.z + t * st.moveAxis2.z};
}

// Whether pixel (px, py) lies within a pixel of the move origin's image. The plane point found
// there is rounding noise about the origin, and its direction no direction to turn to.
bool OnMoveOrigin(const objectCommandState& st, const display& d, int px, int py) {
    const point3 o = st.moveOrigin;
    int pixel[2];
    if (!d.WorldToScreen(o.x, o.y, o.z, pixel)) return false;
    return std::abs(px - pixel[0]) <= 1 && std::abs(py - pixel[1]) <= 1;
}

// The rotation about the move plane's normal through the move origin that turns the plane's
// first axis onto the direction of the click; false when the click is on the origin.
bool RotationAt(objectCommandState& st, viewArea& area, const display& d, int px, int py,
                frame& m) {
    if (OnMoveOrigin(st, d, px, py)) return false;
    vector3 u;
    if (!Normalize(TranslationAt(st, d, px, py), u)) return false;
    shape* uf = UserFrame(st, area);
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
bool ApplyMoveAt(objectCommandState& st, viewArea& area, shape& object, int px, int py) {
    const display& d = area.ActiveView().Display();
    RestorePlacements(st, area.world);
    if (!st.rotating) {
        object.TranslateAffixed(TranslationAt(st, d, px, py));
        return true;
    }
    frame m;
    if (!RotationAt(st, area, d, px, py, m)) return false;
    object.TransformAffixed(m);
    return true;
}

// --- the dial ---

void DrawDial(const objectCommandState& st, gdiDevice& device, display& d) {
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

void StopDial(objectCommandState& st, viewArea& area) {
    st.dialDisplay = nullptr;
    st.dottedPenHeld = false;
    area.commandOverlay = nullptr;
}

// --- the drags ---

void TranslateStep(commandStates& cs, viewArea& area) {
    objectCommandState& st = cs.objects;
    shape* object = Alive(area.world, st.moveObject);
    bool cancelled = false;
    int px = 0, py = 0;
    DragResult(cs.modes, cancelled, px, py);
    if (object == nullptr) return;
    if (cancelled) {
        RestorePlacements(st, area.world);
    } else {
        ApplyMoveAt(st, area, *object, px, py);
    }
    st.saved.clear();
    RefreshViewsOf(*object);
}

void RotateStep(commandStates& cs, viewArea& area) {
    objectCommandState& st = cs.objects;
    StopDial(st, area);
    shape* object = Alive(area.world, st.moveObject);
    bool cancelled = false;
    int px = 0, py = 0;
    DragResult(cs.modes, cancelled, px, py);
    if (object != nullptr) {
        if (cancelled) {
            RestorePlacements(st, area.world);
        } else if (!ApplyMoveAt(st, area, *object, px, py)) {
            RestorePlacements(st, area.world);
            SetStatusMessage("No rotation: the click was on the move origin!");
        }
    }
    st.saved.clear();
    area.world.Views().Refresh();
}

// The object follows the pointer: each move shows it where a click there would put it.
void Follow(objectCommandState& st, viewArea& area, int px, int py) {
    shape* object = Alive(area.world, st.moveObject);
    if (object == nullptr) return;
    if (!ApplyMoveAt(st, area, *object, px, py)) RestorePlacements(st, area.world);
    area.world.Views().Refresh();
}

void StartDrag(commandStates& cs, viewArea& area, shape& object) {
    objectCommandState& st = cs.objects;
    // A drag started over one that never ended: what that one showed is undone first.
    RestorePlacements(st, area.world);
    st.saved.clear();
    StopDial(st, area);
    if (!SetUpMovePlane(cs, area)) return;
    SavePlacements(st, object);
    if (st.rotating) {
        st.dottedPen = {kPenDot, 1, kForegroundColour};
        st.dottedPenHeld = true;
        st.dialDisplay = &area.ActiveView().Display();
        st.dialArea = &area;
        area.commandOverlay = [&st](gdiDevice& device, display& d) { DrawDial(st, device, d); };
        // Drawn before the drag starts, so the redraw keeps the rubber band the drag draws.
        area.ActiveView().Redraw();
    }
    FollowNextDrag(cs.modes, [&st, &area](int px, int py) { Follow(st, area, px, py); });
    if (st.rotating) {
        DragLine(cs.modes, [&cs, &area] { RotateStep(cs, area); });
    } else {
        DragInPlane(cs.modes, [&cs, &area] { TranslateStep(cs, area); });
    }
}

// The object to move, chosen from the "OBJECTS" list; step names the continuation in the
// status text of a name the list does not hold.
void ChooseMoveObject(commandStates& cs, viewArea& area, const char* step) {
    world& w = area.world;
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&cs, &area, step](const char* name) {
        objectCommandState& st = cs.objects;
        if (name == nullptr) {
            st.moveObject = nullptr;
            return SetStatusMessage("No object was selected!");
        }
        shape* s = area.world.FindChoice(name);
        if (s == nullptr) return SetStatusMessage(std::string("Impossible case in ") + step + "!");
        st.moveObject = s;
        StartDrag(cs, area, *s);
    });
}

void StartMove(commandStates& cs, viewArea& area, int mode, bool rotating) {
    objectCommandState& st = cs.objects;
    st.moveMode = mode;
    st.rotating = rotating;
    if (rotating) st.dottedPen = {kPenDot, 1, kForegroundColour};
    shape* object = Alive(area.world, st.moveObject);
    if (object == area.world.worldP.get()) object = nullptr;
    st.moveObject = object;
    if (object == nullptr) {
        ChooseMoveObject(cs, area, rotating ? "GetRotObject" : "GetTranslObject");
        return;
    }
    StartDrag(cs, area, *object);
}

}  // namespace

bool EnterMove(objectCommandState& st, viewArea& area) {
    if (area.world.CountShapes() == 0) {
        Message("There are no objects to move!");
        return false;
    }
    display& d = area.ActiveView().Display();
    if (d.IsOrthographic()) {
        Message("In orthographic projection mode!");
        return false;
    }
    shape* uf = d.GetUserFrame();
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

void LeaveMove(objectCommandState& st, viewArea& area) {
    if (!st.userFrameWasVisible) {
        noDrawingDevice device;  // the perspective display draws its user frame with OpenGL
        area.View(0).Display().ShowUserFrame(device, false);
    }
    st.userFrame = nullptr;
    st.moveObject = nullptr;
}

bool SetUpMovePlane(commandStates& cs, viewArea& area) {
    objectCommandState& st = cs.objects;
    shape* uf = UserFrame(st, area);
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
    return SetPlane(cs.modes, st.rotating, pixels[0][0], pixels[0][1], pixels[1][0], pixels[1][1],
                    pixels[2][0], pixels[2][1]);
}

void ComputeCoeffs(const objectCommandState& st, const display& d, const point3& p, float& s,
                   float& t) {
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

void NewMoveObjectCommand(objectCommandState& st, viewArea& area) {
    world& w = area.world;
    w.FillChoices();
    w.ChooseFromList("OBJECTS", [&st, &w](const char* name) {
        if (name == nullptr) return SetStatusMessage("No new object was selected!");
        shape* s = w.FindChoice(name);
        if (s == nullptr) return SetStatusMessage("Impossible case in UpdatePickObject!");
        st.moveObject = s;
        SetStatusMessage(std::string("New object for moving is: ") + name);
    });
}

void StartTranslation(commandStates& cs, viewArea& area, int mode) {
    StartMove(cs, area, mode, false);
}

void StartRotation(commandStates& cs, viewArea& area, int mode) { StartMove(cs, area, mode, true); }

void BindMoveCommands(commandTree& tree, viewArea& area, commandStates& states) {
    commandStates& cs = states;
    objectCommandState& st = states.objects;
    tree.BindCommand(commandId::moveXYTranslate,
                     [&cs, &area] { StartTranslation(cs, area, kMoveXY); });
    tree.BindCommand(commandId::moveXZTranslate,
                     [&cs, &area] { StartTranslation(cs, area, kMoveXZ); });
    tree.BindCommand(commandId::moveYZTranslate,
                     [&cs, &area] { StartTranslation(cs, area, kMoveYZ); });
    tree.BindCommand(commandId::moveXYRotate, [&cs, &area] { StartRotation(cs, area, kMoveXY); });
    tree.BindCommand(commandId::moveXZRotate, [&cs, &area] { StartRotation(cs, area, kMoveXZ); });
    tree.BindCommand(commandId::moveYZRotate, [&cs, &area] { StartRotation(cs, area, kMoveYZ); });
    tree.BindCommand(commandId::moveNewObject, [&st, &area] { NewMoveObjectCommand(st, area); });
    if (menuPanel* move = tree.FindPanelByPath("MAIN/Move"))
        SetPanelCallbacks(
            *move, [&st, &area] { return EnterMove(st, area); },
            [&st, &area] { LeaveMove(st, area); });
}

}  // namespace tarn
