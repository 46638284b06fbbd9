// The world's display bodies as triangle meshes in world coordinates, and their STL and OBJ
// files.
//
// The meshes are captured through the drawing interface: every visible shape of the world list
// draws itself smooth-shaded into a context that keeps its faces (triangles, fans and quads,
// from client arrays or immediate mode) placed by the shape's frame, and drops its lines and
// points. So each kind exports exactly the faces it shows, without the exporter knowing its
// body. Curves and point sets have no faces and export nothing.
#pragma once

#include <string>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

class display;
class world;

struct meshTriangle {
    point3 p[3];
    vector3 n[3];  // unit vertex normals: the shape's own where it gives them
};

struct shapeMesh {
    std::string path;  // node names from below the root, joined by "/"
    std::vector<meshTriangle> triangles;
};

// The faces of every visible shape of w, in world-list order; shapes without faces are left
// out. d is the display the shapes are told they are drawn in.
std::vector<shapeMesh> CaptureWorldMeshes(world& w, display& d);

// Binary STL, little-endian: 80-byte header, triangle count, then per triangle the facet
// normal, three corners and a zero attribute word. False, with why, when the file cannot be
// written whole; the file is written to a temporary name and renamed over path.
bool WriteStl(const std::vector<shapeMesh>& meshes, const std::string& path, std::string& why);

// Wavefront OBJ: one "o" object per shape named by its path, "v" corners, "vn" normals and
// "f v//vn" triangles. Same rules as WriteStl.
bool WriteObj(const std::vector<shapeMesh>& meshes, const std::string& path, std::string& why);

enum class exportKind { kStl, kObj, kPicture, kUnknown };
// By the extension, letter case ignored: ".stl", ".obj" or ".png".
exportKind KindOfExport(const std::string& path);

// The meshes of w's visible shapes as drawn in d, written by the kind of path (.stl or .obj);
// false, with why, for another kind or a failed write.
bool ExportMeshes(world& w, display& d, const std::string& path, std::string& why);

// Writes bytes to path through a temporary file in the same
// directory that is flushed, synced and renamed over it; removes the temporary on failure.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& why);

}  // namespace tarn
