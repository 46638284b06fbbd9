// The shape base class: what every object of the world has, and the one virtual interface
// through which the rest of the system draws, picks, moves, copies, lists and saves objects
// without knowing their kinds.
//
// A shape's frame places its geometry in world coordinates; the world tree groups shapes but
// does not compose frames, so the subtree operations (hide, colour, move, line style) apply
// to each shape of the subtree separately, visiting a node before its children and children
// in sibling order (ForEachInSubtree). A shape without a node is visited alone.
//
// The virtual operations are declared in a fixed order, in groups; the body of each is the
// base behaviour, which subclasses replace where their kind differs. Operations that change
// shapes in the world refresh the views of their world through RefreshViewsOf (view_hooks.h).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/material.h"
#include "shapes/motion.h"
#include "shapes/shape_node.h"
#include "shapes/texture.h"

namespace tarn {

struct camera;
class display;
class gdiDevice;
class imageReader;
class imageWriter;
class renderContext;  // the OpenGL drawing context of the rendering layer
class viewHooks;
class world;
struct pickRecord;
struct viewBox;

class dpoints;
class dcurve;
class polyCurve;
class pwlCurve;
class dsurface;
class pcurve;
class rbspline;
class psurface;
class robot;

// Colours: red in the lowest byte, then green, then blue; top byte 0.
using colour = std::uint32_t;
constexpr colour MakeColour(int r, int g, int b) {
    return static_cast<colour>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int ColourRed(colour c) { return static_cast<int>(c & 0xffu); }
constexpr int ColourGreen(colour c) { return static_cast<int>((c >> 8) & 0xffu); }
constexpr int ColourBlue(colour c) { return static_cast<int>((c >> 16) & 0xffu); }
inline constexpr colour kDefaultHue = MakeColour(255, 255, 255);

inline constexpr std::int32_t kInWorldFlag = 1;  // bit 0 of flags

// What the raw image of a restored shape said follows it in the world image.
struct imageLinks {
    bool bound = false;    // a bounding shape record follows the shape's record
    bool motion = false;   // a motion record follows the description
    bool texture = false;  // render shapes: a texture record follows
};

class shape {
public:
    shape() = default;
    shape& operator=(const shape&) = delete;

    // --- listing and world images ---
    // "Shape type:  " and the kind's name, then PrintBody.
    virtual void Print(std::ostream& out) const = 0;
    // Kind code byte, raw object image, then Save; reports its own failure.
    virtual bool WriteIma(imageWriter& out) const = 0;
    virtual ~shape();
    // A new, independent copy, not in the world.
    virtual std::unique_ptr<shape> Copy() const = 0;

    // --- attributes ---
    virtual void SetReproject(bool on) { (void)on; }
    virtual void SetVisible(bool on) { visible = on; }
    virtual bool IsProjected() const { return true; }
    virtual void SetHue(colour c) { hue = c; }
    virtual void SetLineStyle(int style) { (void)style; }
    virtual void SetTreeLineStyle(int style) { (void)style; }
    virtual void SetLineWidth(int width) { (void)width; }
    virtual void SetTreeLineWidth(int width) { (void)width; }
    virtual void GetLineAttr(int& style, int& width) const { (void)style, (void)width; }
    virtual const material* GetMaterial() const { return nullptr; }
    virtual void PutMaterial(const material& m) { (void)m; }
    virtual void SetMaterial(const material& m) { (void)m; }

    // --- down-casts: the shape itself when it is of that class, else null ---
    virtual dpoints* AsDpoints() { return nullptr; }
    virtual dcurve* AsDcurve() { return nullptr; }
    virtual polyCurve* AsPolyCurve() { return nullptr; }
    virtual pwlCurve* AsPwlCurve() { return nullptr; }
    virtual dsurface* AsDsurface() { return nullptr; }
    virtual pcurve* AsPcurve() { return nullptr; }
    virtual rbspline* AsRbspline() { return nullptr; }
    virtual psurface* AsPsurface() { return nullptr; }
    virtual robot* AsRobot() { return nullptr; }

    // --- type queries ---
    // -1 plain shapes, 0 point sets, 1 curves and frame objects, 2 surfaces and robots.
    virtual int Dimension() const { return -1; }
    // 0 dummyShape, 1 point sets, 2 discrete curves, 3 parametric curves, 4 discrete surfaces,
    // 5 parametric surfaces, 6 blockArm, 7 robot.
    virtual int Kind() const = 0;
    virtual int CurveKind() const { return 0; }
    virtual int SurfaceKind() const { return 0; }
    virtual bool HasDiscreteRes() const { return false; }
    virtual bool IsParametric() const { return false; }
    virtual bool IsPathCurve() const { return false; }
    virtual bool IsPolygonal() const { return false; }
    virtual bool IsCurve() const { return false; }
    virtual bool IsClosed() const { return false; }
    virtual bool IsPolynomial() const { return false; }
    virtual bool IsSurface() const { return false; }
    virtual bool IsPickable() const { return true; }
    virtual bool IsFrameObject() const { return false; }
    virtual bool HasBody() const { return false; }
    virtual bool HasLabels() const { return false; }
    virtual bool TakesTexture() const { return false; }
    virtual bool IsSolid() const { return false; }
    virtual bool IsTrimmed() const { return false; }
    virtual bool IsPcurve() const { return false; }

    // --- projection and 2-D drawing ---
    virtual void PrepareBody() {}
    virtual void ProjectBody(display& d) { (void)d; }
    // Prepares a shape that is not in the world for drawing in d; refused for world shapes.
    virtual void DpyAdd(display& d);
    // Draws with 2-D calls when visible.
    virtual void DrawGdi(gdiDevice& device, display& d) = 0;
    virtual void ReProject(display& d) { (void)d; }
    // Draws with 2-D calls whether visible or not.
    virtual void ShowGdi(gdiDevice& device, display& d) = 0;
    virtual void DrawOutline(gdiDevice& device, display& d) { (void)device, (void)d; }
    virtual const point3* GetVertexArray() const { return nullptr; }
    virtual bool IsLabelSet() const { return false; }

    // --- OpenGL drawing and textures ---
    virtual void Draw(renderContext& context) = 0;
    virtual void DrawForPick(renderContext& context, int number) { (void)context, (void)number; }
    virtual bool HasTexture() const { return false; }
    // Replaces the texture; shapes that take none drop the given one.
    virtual void SetTexture(std::unique_ptr<texture> t) { (void)t; }
    virtual texture* GetTexture() const { return nullptr; }
    virtual bool NeedsBody() const { return true; }

    // --- placement ---
    // frameOf := f, counter untouched, then SetReproject(true).
    virtual void SetFrame(const frame& f);
    // frameOf := m frameOf under the renormalisation rule, then SetReproject(true).
    virtual void Transform(const frame& m);
    // origin += v under the renormalisation rule, then SetReproject(true).
    virtual void Translate(const vector3& v);

    // --- view fitting and bounds ---
    // Starts box for the camera matrix and adds this shape's points.
    virtual void ViewBounds(viewBox& box, const frame& cameraView);
    // Adds the body's points, in world coordinates, to box.
    virtual void AddToViewBox(viewBox& box) { (void)box; }
    // Bounds the subtree, seen from the active camera of views, by a new box shape that views
    // make.
    virtual void MakeBound(const viewHooks& views);
    // The camera keeping its orientation and showing this shape; false, and cam unchanged,
    // when the shape added no point. Given the aspect of the view, the whole shape is in it
    // (FitViewBox). box is left holding the shape's points.
    virtual bool FitView(viewBox& box, camera& cam, float aspect = 0);
    // The same over the shapes of the subtree that have a body.
    virtual bool FitTreeView(viewBox& box, camera& cam, float aspect = 0);
    virtual bool PointOutside(const point3& p) const {
        (void)p;
        return false;
    }
    virtual bool PointsInside(int n, const point3* points) const {
        (void)n, (void)points;
        return false;
    }

    // --- picking and bodies ---
    // Nearest-vertex test of the local points against the cursor of pick, which keeps the best
    // candidate (the picks fill the record they are given: the world's own for the program).
    virtual void PickVertex(display& d, pickRecord& pick, int n, const point3* points);
    virtual void FreeBody() {}
    virtual void MakeBody() {}
    // With a body: FreeBody, MakeBody, and PrepareBody when in the world; whether it did so.
    virtual bool RemakeBody();
    virtual void SetLabelStyle(int style) { (void)style; }
    virtual void EvalGeom() {}
    virtual void Pick(display& d, pickRecord& pick) { (void)d, (void)pick; }
    // Whether (x, y) of the shape's own x-y plane lies inside a closed curve.
    virtual bool Contains(float x, float y) const {
        (void)x, (void)y;
        return true;
    }

    // --- sweeps ---
    virtual bool RevolveFrame(frame& out) const {
        (void)out;
        return false;
    }
    virtual bool GenRevolveFrame(const point3& a, const point3& b, frame& out) const;
    virtual std::unique_ptr<shape> TabCylShapeP(float x, float y, float z, bool base,
                                                bool top) const;
    virtual std::unique_ptr<shape> RevolvedShapeP(float a0, float a1) const;
    virtual std::unique_ptr<shape> GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                                     float a1) const;

    // --- resolution and control points ---
    virtual bool GetPolyline(int& n, const point3*& points) const {
        (void)n, (void)points;
        return false;
    }
    virtual int GetRes() const { return 1; }
    virtual void SetRes(int res) { (void)res; }
    virtual void DrawCtlPts(gdiDevice& device, display& d) { (void)device, (void)d; }
    virtual bool HasCtlPts() const { return false; }
    virtual void ToggleCtlPts() {}

    // --- world image body and listing ---
    // Completes a shape whose raw image has just been read (ReadShapeImage): drops the world
    // links, reads the description and, when the image said so, the motion.
    virtual bool ImaBodyRestored(imageReader& in);
    // The listing lines of the class, base part first.
    virtual void PrintBody(std::ostream& out) const;
    // What follows the raw image: the description record, then the motion's record.
    virtual bool Save(imageWriter& out) const;

    // --- subtree operations ---
    // Calls visit on this shape's node's shape, then on each child subtree in sibling order,
    // depth first; only on this shape when it has no node.
    void ForEachInSubtree(const std::function<void(shape&)>& visit);
    void SetTreeHue(colour c);
    // The first shape gets t itself, every further one its own copy; null clears them all.
    void SetTreeTexture(std::unique_ptr<texture> t);
    void Hide();
    void Show();
    void TransformTree(const frame& m);
    void TranslateTree(const vector3& v);
    void TransformAffixed(const frame& m);
    void TranslateAffixed(const vector3& v);

    // --- description, bound, motion ---
    // Null leaves the description unchanged; otherwise a copy of text replaces it.
    void SetDescription(const char* text);
    const std::string* Description() const { return descriptionP ? &*descriptionP : nullptr; }
    // After CheckBound passes, destroys the old bound and takes ownership of b (null clears
    // the bound); when the check fails nothing changes and b stays with the caller.
    bool SetBound(shape* b);
    void StartMoving();
    void StopMoving();
    // Replaces the motion; a path motion moves the origin onto the path's first point.
    void SetMotion(std::unique_ptr<motion> m);
    shape* GetPathShape() const { return motionP ? motionP->GetPathShape() : nullptr; }

    bool InWorld() const { return (flags & kInWorldFlag) != 0; }

    // --- raw object image, base part (108 bytes) ---
    // identity is the class identity word at offset 0: the writers put the kind code there.
    bool WriteShapeImage(imageWriter& out, std::uint32_t identity) const;
    // Reads the 108 bytes over this shape and notes in storedLinks what follows.
    bool ReadShapeImage(imageReader& in);

    // --- fields ---
    shapeNode* nodeP = nullptr;
    world* homeP = nullptr;  // the world the shape is in; null outside every world
    frame frameOf;
    std::int32_t renormalizeCount = 0;
    bool visible = true;
    bool showShaded = true;
    colour hue = kDefaultHue;
    std::uint8_t rstyle = 0;
    std::int32_t flags = 0;
    affixGroup* afxdP = nullptr;
    std::unique_ptr<shape> boundP;
    std::optional<std::string> descriptionP;
    std::unique_ptr<motion> motionP;
    imageLinks storedLinks;  // set by ReadShapeImage, for the world image reader

protected:
    // The copy takes the placement and look of its source, not its world links; bound,
    // description and motion are copied deeply.
    shape(const shape& source);

private:
    void BeforeUpdate();
};

// "Cannot yet affix an affixed shape!" / "Cannot affix shape not in world!"; null passes.
bool CheckAffix(const shape* s);
// "Cannot bound a shape with one in world!" / "Cannot bound a shape with one that is
// affixed!"; null passes.
bool CheckBound(const shape* s);

// Restores a record whose code byte has been read into the new shape s: readRaw reads its raw
// image, then ImaBodyRestored what follows. On failure "Error restoring " + kind + "!" (raw
// image) or "Error restoring body in " + kind + "!" is shown and the result is false.
bool RestoreShapeRecord(shape& s, imageReader& in, const std::string& kind,
                        const std::function<bool()>& readRaw);

// RestoreShapeRecord for a kind whose raw image is read by its ReadRawImage: the fresh shape
// restored, or null after the kind's alert.
template <class kind>
std::unique_ptr<shape> RestoreRawRecord(std::unique_ptr<kind> fresh, imageReader& in,
                                        const std::string& kindName) {
    kind& s = *fresh;
    if (!RestoreShapeRecord(s, in, kindName, [&] { return s.ReadRawImage(in); })) return nullptr;
    return fresh;
}

// "NONNULL" or "NULL", as the listings print references.
const char* NullText(bool set);
const char* TrueText(bool on);

}  // namespace tarn
