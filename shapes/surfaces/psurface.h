// The parametric surface: a map S(u, v) from the domain [u0, u1] x [v0, v1] into the surface's
// own coordinates, shown through its grid body (psf_body.h) of (ures + 1) x (vres + 1) points.
//
// Every class evaluates points and partials in its own coordinates and follows the direction
// rule: when u1 < u0 the u partial is negated (UPartial and the su of UvPartials), so normals
// turn with the direction of u. The grid body stores points and both kinds of normals, so that
// drawing never evaluates the surface; its visibility record is computed once per projection
// and shared by the 2-D wireframe and by picking. Trim data is only modelled by its presence:
// every operation that meets some reports that trimmed surfaces are not supported.
//
// The world image continues the render shape's raw image (188 bytes) with the domain, the
// resolutions, the spacing and the trim and body references (bytes 188-223); the classes'
// own fields follow from byte 224. The body is never saved: a restored surface has none.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "shapes/render_shape.h"
#include "shapes/surfaces/psf_body.h"
#include "shapes/surfaces/surf_derivs.h"

namespace tarn {

// Spacing kinds (as for curves); only uniform spacing is computed.
inline constexpr std::int32_t kSurfUnifrm = 0;
inline constexpr std::int32_t kSurfArcln = 1;
inline constexpr std::int32_t kSurfCurvd = 2;

// Default resolutions (ures, vres), set when the world is reset.
inline constexpr int kTcsurfUres = 8, kTcsurfVres = 1;
inline constexpr int kRvsurfUres = 12, kRvsurfVres = 8;
inline constexpr int kPmsurfUres = 8, kPmsurfVres = 8;
inline constexpr int kRbsurfUres = 8, kRbsurfVres = 8;

// The largest ures or vres a surface takes (the bound of the discrete quadrics), and the most
// grid points its body may have (the bound of a curve's display points): larger values, asked
// for or read from a file, are refused.
inline constexpr int kMaxSurfaceRes = 4096;
inline constexpr std::int64_t kMaxSurfaceGridPoints = 1 << 22;
// Both resolutions from 1 to kMaxSurfaceRes, and the grid within kMaxSurfaceGridPoints.
constexpr bool SurfaceResOk(std::int64_t ur, std::int64_t vr) {
    return ur >= 1 && vr >= 1 && ur <= kMaxSurfaceRes && vr <= kMaxSurfaceRes &&
           (ur + 1) * (vr + 1) <= kMaxSurfaceGridPoints;
}
// Bytes of the raw image common to every parametric surface.
inline constexpr int kPsurfaceImageSize = 224;
// Bytes of trim data a raw image announces with a non-zero trim reference.
inline constexpr int kTrimDataSize = 16;

// Trim data: present or not; its contents are never interpreted.
struct trimData {
    std::uint8_t bytes[kTrimDataSize] = {};
};

class psurface : public renderShape {
public:
    ~psurface() override;

    // --- listing ---
    // The render-shape lines, the domain, resolution, spacing, trim and body lines.
    void PrintBody(std::ostream& out) const override;

    // --- attributes and type queries ---
    // Sets the body's wasMoved (nothing without a body).
    void SetReproject(bool on) override;
    // The body's showing flag; false without a body.
    bool IsProjected() const override { return bodyP && bodyP->showing; }
    psurface* AsPsurface() override { return this; }
    int Dimension() const override { return 2; }
    int Kind() const override { return 5; }
    bool IsParametric() const override { return true; }
    bool IsSurface() const override { return true; }
    bool HasBody() const override { return bodyP != nullptr; }

    // --- projection and 2-D drawing ---
    // The visibility record (all flags 0) when the body has none.
    void PrepareBody() override;
    // The record when missing; unless trimmed, the visibility for d.
    void ProjectBody(display& d) override;
    // "NULL dpyP in psfBody::ReProjectBody!" without a record; else, unless trimmed, the
    // visibility for d again. wasMoved := false.
    void ReProject(display& d) override;
    // Re-projects when moved, then the wireframe when visible, showing and not trimmed.
    void DrawGdi(gdiDevice& device, display& d) override;
    // Trimmed: "Cannot SHOW trimmed surfaces yet!". Else makes and projects the body as
    // needed and draws the wireframe whatever the flags.
    void ShowGdi(gdiDevice& device, display& d) override;
    // Each cell's facet normal, 2 long, from the mean of its corners (blue, solid, width 1).
    void DrawOutline(gdiDevice& device, display& d) override;
    const point3* GetVertexArray() const override;

    // --- OpenGL drawing (psurface_draw.cpp) ---
    // By shading mode: textured faces, flat or smooth faces, or the grid lines (wireframe).
    void Draw(renderContext& context) override;
    // The cells in the colour of pick number.
    void DrawForPick(renderContext& context, int number) override;
    void DrawFacesTextured(renderContext& context) override;
    void DrawFacesFlat(renderContext& context) override;
    void DrawFacesSmoothTextured(renderContext& context) override;
    void DrawFacesSmooth(renderContext& context) override;
    void DrawEdges(renderContext& context) override;

    // --- view fitting, bodies, picking ---
    void AddToViewBox(viewBox& box) override;
    void FreeBody() override { bodyP.reset(); }
    // A new body for the current ures and vres, then EvalGeom.
    void MakeBody() override;
    // Points and normals of the grid: the default walks the grid with Eval and NormalAt.
    void EvalGeom() override;
    // Trimmed: "Picking not yet implemented for trimmed surfaces!". Mode 1 PickVertex, 2
    // PickEdge, 3 and 4 PickFace; the body is made and projected for d first.
    void Pick(display& d, pickRecord& pick) override;
    using shape::PickVertex;
    // The nearest drawn grid point (one with a drawn edge at it).
    void PickVertex(display& d, pickRecord& pick);

    // --- world image body ---
    // The render-shape part, body dropped; announced trim data is read and dropped.
    bool ImaBodyRestored(imageReader& in) override;
    // The render-shape part; trim data is reported, not written.
    bool Save(imageWriter& out) const override;

    // --- surface operations ---
    // Two hooks for the classes; rbsurf keeps its form number through the first.
    virtual void SetFormNo(int formNo) { (void)formNo; }
    virtual void SurfaceHook() {}
    virtual void GetDomain2d(float& a0, float& a1, float& b0, float& b1) const;
    virtual void GetRes2d(int& ur, int& vr) const;
    // Trimmed: "Cannot change the domain of a trimmed surface!". Else stores the domain,
    // refills an existing body and, in the world, re-projects it and refreshes the views.
    virtual void SetDomain2d(float a0, float a1, float b0, float b1);
    // Values SurfaceResOk refuses: "Invalid resolution for psurface." and nothing changes. New
    // values replace the body (in every view when in the world).
    virtual void SetRes2d(int ur, int vr);
    virtual void Eval(float u, float v, point3& out) const = 0;
    virtual void UPartial(float u, float v, vector3& out) const = 0;
    virtual void VPartial(float u, float v, vector3& out) const = 0;
    // out.s, out.su, out.sv := S, S_u, S_v.
    virtual void UvPartials(float u, float v, surfPartials& out) const = 0;
    // The second-order operations give false (after their message) for an order a class
    // does not build, and then leave their results undefined.
    virtual bool UUPartial(float u, float v, vector3& out) const = 0;
    // out.s, out.su, out.suu := S, S_u, S_uu.
    virtual bool UPartials2(float u, float v, surfPartials& out) const = 0;
    virtual bool VVPartial(float u, float v, vector3& out) const = 0;
    // out.s, out.sv, out.svv := S, S_v, S_vv.
    virtual bool VPartials2(float u, float v, surfPartials& out) const = 0;
    // Every field of out: S, S_u, S_v, S_uu, S_uv, S_vv.
    virtual bool AllPartials(float u, float v, surfPartials& out) const = 0;
    // UPartial x VPartial, normalised; false (left unnormalised) when shorter than 1e-6.
    virtual bool NormalAt(float u, float v, vector3& out) const;
    // NormalAt, rotated by the frame.
    virtual void WorldNormalAt(float u, float v, vector3& out) const;
    // Both partials, rotated by the frame.
    virtual void WorldPartials(float u, float v, vector3& su, vector3& sv) const;
    // The nearest drawn edge, then the nearest drawn grid point.
    virtual void PickEdge(display& d, pickRecord& pick);
    // The nearest front-facing cell whose screen quadrilateral holds the cursor.
    virtual void PickFace(display& d, pickRecord& pick);

    bool Trimmed() const { return trimP != nullptr; }
    bool Reversed() const { return u1 < u0; }

    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    std::int32_t ures = 1, vres = 1;
    std::int32_t spcng = kSurfUnifrm;
    std::unique_ptr<trimData> trimP;
    std::unique_ptr<psfBody> bodyP;

protected:
    psurface(float a0, float a1, float b0, float b1, int ur, int vr, int spacing);
    // The render-shape part, domain, resolution and spacing, and a deep copy of the body
    // without its visibility record; trim data is reported and not copied.
    psurface(const psurface& source);
    // Restored surfaces start blank; the reader fills them.
    psurface() = default;

    // The body when it exists and matches ures and vres; else null.
    psfBody* GridBody();
    // Makes the body when missing; whether there is one now.
    bool EnsureBody();
    // The wireframe of the drawn edges, rows then columns, with the shape's pen.
    void DrawWireframe(gdiDevice& device, display& d) const;

    // The render-shape image, then bytes 188-223.
    virtual bool WriteRawImage(imageWriter& out, std::uint32_t identity) const;
    // Refuses resolutions SurfaceResOk refuses and domains that are not finite.
    virtual bool ReadRawImage(imageReader& in);
    // Code byte, raw image, Save; "Error saving " + name + "!" on failure.
    bool WriteSurfaceRecord(imageWriter& out, std::uint8_t code, const char* name) const;
    // Raw image, then ImaBodyRestored, with the kind's two restore messages.
    bool RestoreRecord(imageReader& in, const char* name);

    bool storedTrim_ = false;  // set by ReadRawImage: trim data follows
};

// The spacing name of a listing: "unifrm", "arcln" or "curvd".
const char* SpacingText(int spacing);

}  // namespace tarn
