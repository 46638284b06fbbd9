// Index layouts of the grid bodies that the sweep and quadric generators fill.
//
// A grid of rows x columns of points, point p(r, c) at index r * columns + c, with one vertex
// per point and one quad facet per cell; the generator then fills the points, the facet normals
// (normal index = facet index) and the vertex normals (normal index = number of facets + vertex
// index). An open grid has rows - 1 strips of cells; a grid closed along its rows joins its
// last row back to its first, with no duplicate of the first row stored.
#pragma once

#include <memory>

#include "shapes/discrete/dsf_body.h"

namespace tarn {

// Facet of cell (r, c) of a grid with the given columns: r (columns - 1) + c.
inline int GridFacet(int r, int c, int columns) { return r * (columns - 1) + c; }

// The most points a grid body may have: a point costs about 128 bytes with its vertex, normals,
// facet, index runs and edges, so the largest grid stays near the 64 MB a shape may take.
inline constexpr long long kMaxGridPoints = (64ll << 20) / 128;

// The open grid of rows x columns (both at least 2): vertices, findices, facets, vindices and
// edges laid out, points and normals sized and zero. Null for fewer rows or columns, or for
// more than kMaxGridPoints points.
std::unique_ptr<dsfBody> MakeOpenGridBody(int rows, int columns);

// The grid closed along its rows: rows distinct rows (at least 2), row rows - 1 joined back to
// row 0, and columns columns (at least 2). Null for fewer, or for more than kMaxGridPoints.
std::unique_ptr<dsfBody> MakeRowClosedGridBody(int rows, int columns);

}  // namespace tarn
