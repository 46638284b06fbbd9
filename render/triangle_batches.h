// Indexed triangle lists drawn with one vertex array call each and no state change between
// them: the reference loop the drawing benchmark holds the program's own drawing path against.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

struct triangleBatch {
    const point3* points = nullptr;
    const vector3* normals = nullptr;      // one per point
    std::vector<std::uint32_t> triangles;  // three point indices a triangle
};

// Every batch with one glDrawElements, the vertex and normal arrays enabled around them all.
void DrawTriangleBatches(const std::vector<triangleBatch>& batches);
// Waits until everything drawn so far is in the frame buffer (glFinish).
void FinishDrawing();

}  // namespace tarn
