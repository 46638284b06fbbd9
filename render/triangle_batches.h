// Indexed triangle lists drawn with one vertex array call each and no state change between
// them (unless a batch brings its own model-view matrix): the reference loop the drawing
// benchmarks hold the program's own drawing path against.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

struct triangleBatch {
    const point3* points = nullptr;
    const vector3* normals = nullptr;      // one per point
    std::vector<std::uint32_t> triangles;  // three point indices a triangle
    // When set, the column-major model-view matrix the batch is drawn under, pushed and loaded
    // before its draw and popped after, as a shape's frame is.
    const float* modelView = nullptr;
};

// Every batch with one glDrawElements, the vertex and normal arrays enabled around them all.
void DrawTriangleBatches(const std::vector<triangleBatch>& batches);
// Waits until everything drawn so far is in the frame buffer (glFinish).
void FinishDrawing();

}  // namespace tarn
