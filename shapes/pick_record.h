// A pick record: the result of a single-point pick and the best candidates the shapes' pick
// operations have found so far. Each world owns the record of its picks (world::pick): every
// single-point pick resets it, stores the clicked pixel, its point on the view plane and the
// cancelled flag, and lets the shapes it hands the record to compare against and fill the rest.
#pragma once

#include <string>

#include "geometry/vector3.h"

namespace tarn {

class shape;

inline constexpr int kPickVertex = 1;
inline constexpr int kPickSegment = 2;
inline constexpr int kPickSurface = 3;
inline constexpr int kPickSurfaceOrSegment = 4;

struct pickRecord {
    int mode = 0;  // 1 vertex, 2 segment, 3 and 4 surface
    bool cancelled = false;
    int pixelX = 0, pixelY = 0;      // the clicked pixel (screen, y downwards)
    float planeX = 0, planeY = 0;    // its point on the view plane (camera coordinates)
    float planeZ = 0;                // -f in a perspective view, 0 in the orthographic one
    shape* shapeP = nullptr;         // the picked shape
    std::string answer;              // typed answer of an object chooser
    int kind = 0;                    // the picked shape's Kind
    point3 worldPoint;               // the picked point, world coordinates
    int index = 0;                   // the picked point's index
    float vertexDist2 = 1000000.0f;  // best squared vertex distance, pixels
    point3 segmentEnd[2];            // world end points of the picked segment
    bool surfaceHit = false;
    int segmentIndex = 0, segmentSubIndex = 0;
    float segmentDist = 1000000.0f;  // best segment distance
    int faceIndex = 0;               // picked face or grid cell
    float faceDepth = 1000000.0f;    // best face depth
    int vertexRow = 0, vertexCol = 0;
    int edgeRow[2] = {0, 0}, edgeCol[2] = {0, 0};
    int cellRow = 0, cellCol = 0;
};

}  // namespace tarn
