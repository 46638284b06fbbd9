// The grid body of a parametric surface: (ures + 1) x (vres + 1) points S(u_i, v_j), one unit
// normal per grid cell (taken at the cell's centre) and one per grid point, and, once the body
// has been projected into a display, its visibility record.
//
// Layout: rows follow v, columns follow u. Point (row j, column i) is at index j numCols + i;
// cell (j, i) at j ures + i. The visibility record holds one face flag per cell (row by row)
// and one edge flag per grid edge: the ures edges of row 0, of row 1, ..., of the last row,
// then the vres edges of column 0 (from row 0 upwards), of column 1, ..., of the last column.
// The flags are computed once per projection and read by the 2-D wireframe and by picking.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class display;

// Rendering kinds of a grid body.
inline constexpr std::int32_t kGridWireframe = 0;
inline constexpr std::int32_t kGridFlat = 1;
inline constexpr std::int32_t kGridSmooth = 2;

struct psfVisibility {
    std::vector<std::uint8_t> faceFlags;  // 1: the cell faces the viewer
    std::vector<std::uint8_t> edgeFlags;  // 1: the edge is drawn
};

struct psfBody {
    // A body of numRows x numCols points (both at least 2), points and normals zero.
    psfBody(int rows, int columns);
    // Deep copy of the geometry, the two flags and the kind; the copy has no visibility record.
    psfBody(const psfBody& source);
    psfBody& operator=(const psfBody&) = delete;

    int Ures() const { return numCols - 1; }
    int Vres() const { return numRows - 1; }
    int NumPoints() const { return numRows * numCols; }
    int NumCells() const { return Ures() * Vres(); }
    int NumEdges() const { return numRows * Ures() + numCols * Vres(); }
    int Point(int row, int col) const { return row * numCols + col; }
    int Cell(int row, int col) const { return row * Ures() + col; }
    // Edge from (row, col) to (row, col + 1), and from (row, col) to (row + 1, col).
    int RowEdge(int row, int col) const { return row * Ures() + col; }
    int ColumnEdge(int row, int col) const { return numRows * Ures() + col * Vres() + row; }

    // The record with every flag 0, when there is none yet.
    void MakeDisplayData();
    bool HasDisplayData() const { return dpyP != nullptr; }
    bool Faces(int cell) const { return dpyP && dpyP->faceFlags[cell] != 0; }
    bool EdgeDrawn(int edge) const { return dpyP && dpyP->edgeFlags[edge] != 0; }
    // Whether any edge at the grid point is drawn.
    bool PointDrawn(int row, int col) const;

    // Face and edge flags for d, the surface placed by f. The record must exist.
    void ComputeVisibility(const display& d, const frame& f);

    // The listing lines from "    showing :  " to "    dpyP    :  ".
    void Print(std::ostream& out) const;

    // Index lists of the drawing: per pair of rows (r, r + 1) the 2 numCols indices of a
    // triangle strip alternating p[r+1][c] and p[r][c]; made on first use.
    const std::int32_t* StripIndices(int row);

    bool showing = false;
    bool wasMoved = false;
    std::int32_t kind = kGridSmooth;
    std::int32_t numRows = 0;
    std::int32_t numCols = 0;
    std::vector<point3> points;
    std::vector<vector3> facetNormals;
    std::vector<vector3> vertexNormals;
    std::unique_ptr<psfVisibility> dpyP;

private:
    std::vector<std::int32_t> strips_;
};

// The unit normal su x sv; left unnormalised, and false, when shorter than 1e-6.
bool UnitCross(const vector3& su, const vector3& sv, vector3& out);

// The n + 1 parameters of a grid walk: a, then a running float sum of the step (b - a) / n
// rounded to a float once.
void GridParams(float a, float b, int n, float* out);
// The n cell centres of the same walk: a + step / 2, then the running sum of the step.
void GridCentres(float a, float b, int n, float* out);

}  // namespace tarn
