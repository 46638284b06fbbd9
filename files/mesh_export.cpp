#include "files/mesh_export.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "files/atomic_file.h"
#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"
#include "shapes/render_context.h"
#include "shapes/shape.h"
#include "shapes/shape_node.h"
#include "shapes/world.h"

namespace tarn {

namespace {

vector3 Sub(const point3& a, const point3& b) { return Subtract(a, b); }

vector3 Unit(const vector3& v, const vector3& fallback) {
    const float l = Length(v);
    // Written as a negation so that a NaN length also takes the fallback instead of being divided
    // by.
    if (!(l > 1e-12f)) return fallback;
    return {v.x / l, v.y / l, v.z / l};
}

// Follows the right-hand rule: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1). A triangle without
// area gets +z.
vector3 FacetNormal(const meshTriangle& t) {
    return Unit(Cross(Sub(t.p[1], t.p[0]), Sub(t.p[2], t.p[0])), {0, 0, 1});
}

// Keeps the faces a shape draws, in world coordinates.
class meshCapture final : public renderContext {
public:
    // The base frame makes frames_.back() valid for shapes that draw before pushing a frame.
    explicit meshCapture(display& d) : display_(d) { frames_.push_back(frame{}); }

    // Moves the list out, so it is meant to be called once, after the shape has drawn.
    std::vector<meshTriangle> TakeTriangles() { return std::move(triangles_); }

    display& Display() override { return display_; }
    bool LightingOn() const override { return true; }
    bool Lit() const override { return true; }
    int ShadingMode() const override { return 2; }
    bool ColourMaterialOff() const override { return false; }

    // Frames are not multiplied together: Vertex applies the top one alone, so a pushed frame must
    // hold the whole placement.
    void PushFrame(const frame& f) override { frames_.push_back(f); }
    void PopFrame() override {
        // The base frame stays even when pops outnumber pushes.
        if (frames_.size() > 1) frames_.pop_back();
    }

    void SetColour(std::uint32_t) override {}
    void SetLineWidth(float) override {}
    void SetLineStipple(int, int) override {}
    void SetPointSize(float) override {}
    void SetUnlit(bool) override {}
    void DisableTexturing() override {}
    bool BindTexture(texture&) override { return false; }
    void LoadMaterial(const material&) override {}
    void SetColourSource(std::uint32_t, const material&) override {}
    void SetPickColour(int) override {}

    // No normals are passed on, so these triangles end up with their facet normal.
    void DrawArrays(primitive kind, const point3* pts, int first, int count) override {
        if (!pts || count <= 0 || first < 0) return;
        Begin(kind);
        for (int i = first; i < first + count; ++i) Vertex(pts[i]);
        End();
    }
    void DrawElements(primitive kind, const point3* pts, int count,
                      const std::int32_t* indices) override {
        DrawElementsWithNormals(kind, pts, nullptr, count, indices);
    }
    void DrawElementsWithNormals(primitive kind, const point3* pts, const vector3* normals,
                                 int count, const std::int32_t* indices) override {
        // The array lengths are not known here: every index that is not negative must lie inside
        // pts, and inside normals when they are given.
        if (!pts || !indices || count <= 0) return;
        Begin(kind);
        for (int i = 0; i < count; ++i) {
            if (indices[i] < 0) continue;
            if (normals) Normal(normals[indices[i]]);
            Vertex(pts[indices[i]]);
        }
        End();
    }

    void Begin(primitive kind) override {
        kind_ = kind;
        corners_.clear();
        // Without this, the last normal of the previous primitive would stick to corners that have
        // none of their own.
        hasNormal_ = false;
    }
    // Cuts the collected corners into triangles by the primitive's kind. The bounds add to i
    // rather than subtract from n, which is unsigned and would wrap for an empty primitive.
    // Corners left over at the end, such as the fifth of a quad list, give no face.
    void End() override {
        const std::size_t n = corners_.size();
        switch (kind_) {
            case primitive::kTriangles:
                for (std::size_t i = 0; i + 2 < n; i += 3) Emit(i, i + 1, i + 2);
                break;
            case primitive::kTriangleFan:
                // Five corners give (0,1,2), (0,2,3) and (0,3,4).
                for (std::size_t i = 1; i + 1 < n; ++i) Emit(0, i, i + 1);
                break;
            case primitive::kTriangleStrip:
                // Every other triangle of a strip is wound the other way round.
                for (std::size_t i = 0; i + 2 < n; ++i) {
                    if (i % 2 == 0) {
                        Emit(i, i + 1, i + 2);
                    } else {
                        // Swapping the first two corners keeps the facing uniform: corners 0 to 3
                        // give (0,1,2) and then (2,1,3).
                        Emit(i + 1, i, i + 2);
                    }
                }
                break;
            case primitive::kQuads:
                for (std::size_t i = 0; i + 3 < n; i += 4) {
                    // Both halves share the diagonal from the first to the third corner and keep
                    // the quad's winding.
                    Emit(i, i + 1, i + 2);
                    Emit(i, i + 2, i + 3);
                }
                break;
            default:  // lines and points have no faces
                break;
        }
        corners_.clear();
    }
    void Normal(const vector3& n) override {
        // Stays in force for the following corners until another normal or the next Begin.
        normal_ = n;
        hasNormal_ = true;
    }
    void TexCoord(float, float) override {}
    void Vertex(const point3& p) override {
        const frame& f = frames_.back();
        corner c;
        // The matrix is stored by columns, with the translation in m[12] to m[14].
        c.p = {f.m[0] * p.x + f.m[4] * p.y + f.m[8] * p.z + f.m[12],
               f.m[1] * p.x + f.m[5] * p.y + f.m[9] * p.z + f.m[13],
               f.m[2] * p.x + f.m[6] * p.y + f.m[10] * p.z + f.m[14]};
        c.hasNormal = hasNormal_;
        if (hasNormal_) {
            const vector3& n = normal_;
            // A normal is a direction, so the translation is left out. Its length may change here;
            // Emit brings it back to one.
            c.n = {f.m[0] * n.x + f.m[4] * n.y + f.m[8] * n.z,
                   f.m[1] * n.x + f.m[5] * n.y + f.m[9] * n.z,
                   f.m[2] * n.x + f.m[6] * n.y + f.m[10] * n.z};
        }
        corners_.push_back(c);
    }

private:
    struct corner {
        point3 p;
        vector3 n;
        bool hasNormal = false;
    };

    void Emit(std::size_t a, std::size_t b, std::size_t c) {
        meshTriangle t;
        const corner* k[3] = {&corners_[a], &corners_[b], &corners_[c]};
        for (int i = 0; i < 3; ++i) t.p[i] = k[i]->p;
        const vector3 facet = FacetNormal(t);
        // The length of the cross product is twice the area, so triangles collapsed to a line or a
        // point are dropped.
        if (Length(Cross(Sub(t.p[1], t.p[0]), Sub(t.p[2], t.p[0]))) <= 1e-12f) return;
        // Decided per corner, so one triangle can mix given normals with the facet normal.
        for (int i = 0; i < 3; ++i) t.n[i] = k[i]->hasNormal ? Unit(k[i]->n, facet) : facet;
        triangles_.push_back(t);
    }

    display& display_;
    std::vector<frame> frames_;
    primitive kind_ = primitive::kPoints;
    // Corners since the last Begin, already placed by the frame; Emit takes indices into this
    // list.
    std::vector<corner> corners_;
    vector3 normal_{0, 0, 1};
    bool hasNormal_ = false;
    std::vector<meshTriangle> triangles_;
};

void PutU32(std::string& out, std::uint32_t v) {
    // Shifting gives the low byte first on any host: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutF32(std::string& out, float f) {
    std::uint32_t v;
    // Copies the bit pattern; reading the float through an integer pointer would be undefined
    // behaviour.
    std::memcpy(&v, &f, 4);
    PutU32(out, v);
}

void PutPoint(std::string& out, const point3& p) {
    PutF32(out, p.x);
    PutF32(out, p.y);
    PutF32(out, p.z);
}

// Names in OBJ run to the end of the line: blanks would split them for many readers.
std::string ObjName(const std::string& path) {
    std::string name;
    for (char c : path) name += (c == ' ' || c == '\t' || c == '\r' || c == '\n') ? '_' : c;
    return name.empty() ? "shape" : name;
}

}  // namespace

std::vector<shapeMesh> CaptureWorldMeshes(world& w, display& d) {
    std::vector<shapeMesh> out;
    for (shape* s : w.worldShapes) {
        if (!s->visible) continue;
        // A fresh context per shape keeps frames, normals and corners from carrying over to the
        // next one.
        meshCapture capture(d);
        s->Draw(capture);
        shapeMesh mesh{TreePath(s), capture.TakeTriangles()};
        if (!mesh.triangles.empty()) out.push_back(std::move(mesh));
    }
    return out;
}

bool WriteStl(const std::vector<shapeMesh>& meshes, const std::string& path, std::string& why) {
    std::size_t count = 0;
    for (const shapeMesh& m : meshes) count += m.triangles.size();
    // The count field of the format has 32 bits.
    if (count > 0xFFFFFFFFu) {
        why = "too many triangles for an STL file";
        return false;
    }
    std::string bytes;
    // 84 is the 80-byte header plus the 4-byte count; 50 is twelve 4-byte floats plus two
    // attribute bytes. Two triangles make 184 bytes.
    bytes.reserve(84 + 50 * count);
    std::string header = "Tarn world, binary STL";
    // Pads to exactly 80 bytes, since readers find the count by its fixed offset.
    header.resize(80, ' ');
    bytes += header;
    PutU32(bytes, static_cast<std::uint32_t>(count));
    for (const shapeMesh& m : meshes) {
        for (const meshTriangle& t : m.triangles) {
            // STL holds one normal per facet, so it is worked out from the corners and the vertex
            // normals are not used.
            PutPoint(bytes, FacetNormal(t));
            for (const point3& p : t.p) PutPoint(bytes, p);
            bytes += '\0';
            bytes += '\0';
        }
    }
    return WriteFileAtomically(path, bytes, why);
}

bool WriteObj(const std::vector<shapeMesh>& meshes, const std::string& path, std::string& why) {
    std::ostringstream out;
    out << "# Tarn world\n";
    char line[128];
    std::size_t base = 0;
    for (const shapeMesh& m : meshes) {
        out << "o " << ObjName(m.path) << '\n';
        for (const meshTriangle& t : m.triangles)
            for (const point3& p : t.p) {
                std::snprintf(line, sizeof line, "v %.6g %.6g %.6g\n", p.x, p.y, p.z);
                out << line;
            }
        for (const meshTriangle& t : m.triangles)
            for (const vector3& n : t.n) {
                std::snprintf(line, sizeof line, "vn %.6g %.6g %.6g\n", n.x, n.y, n.z);
                out << line;
            }
        for (std::size_t i = 0; i < m.triangles.size(); ++i) {
            const std::size_t a = base + 3 * i + 1;
            out << "f " << a << "//" << a << ' ' << a + 1 << "//" << a + 1 << ' ' << a + 2 << "//"
                << a + 2 << '\n';
        }
        base += 3 * m.triangles.size();
    }
    return WriteFileAtomically(path, out.str(), why);
}

exportKind KindOfExport(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    // A dot in front of the last slash belongs to a directory: "v1.2/mesh" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return exportKind::kUnknown;
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".stl") return exportKind::kStl;
    if (ext == ".obj") return exportKind::kObj;
    if (ext == ".png") return exportKind::kPicture;
    return exportKind::kUnknown;
}

bool ExportMeshes(world& w, display& d, const std::string& path, std::string& why) {
    // The kind is settled before any shape draws, so a refused path costs no capture.
    switch (KindOfExport(path)) {
        case exportKind::kStl:
            return WriteStl(CaptureWorldMeshes(w, d), path, why);
        case exportKind::kObj:
            return WriteObj(CaptureWorldMeshes(w, d), path, why);
        default:
            why = "an export is an .stl, .obj or .png file";
            return false;
    }
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& why) {
    atomicFile file(path);
    if (!file.Open()) {
        why = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!file.Commit(bytes)) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace tarn
