#include "shapes/surfaces/psf_body.h"

#include <cmath>
#include <ostream>

#include "shapes/display.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// vertexNormals takes its size from points, which works because points is declared before it. A 9
// x 9 body gets 81 points and 8 * 8 = 64 facet normals.
psfBody::psfBody(int rows, int columns)
    : numRows(rows),
      numCols(columns),
      points(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)),
      facetNormals(static_cast<std::size_t>(rows - 1) * static_cast<std::size_t>(columns - 1)),
      vertexNormals(points.size()) {}

// dpyP and the strip indices are left empty: the copy must be projected anew, and StripIndices
// rebuilds its list when asked.
psfBody::psfBody(const psfBody& source)
    : showing(source.showing),
      wasMoved(source.wasMoved),
      kind(source.kind),
      numRows(source.numRows),
      numCols(source.numCols),
      points(source.points),
      facetNormals(source.facetNormals),
      vertexNormals(source.vertexNormals) {}

void psfBody::MakeDisplayData() {
    if (dpyP) return;
    dpyP = std::make_unique<psfVisibility>();
    dpyP->faceFlags.assign(static_cast<std::size_t>(NumCells()), 0);
    dpyP->edgeFlags.assign(static_cast<std::size_t>(NumEdges()), 0);
}

// Up to four edges meet at a point; the row and column tests keep border points from asking for
// edges that do not exist.
bool psfBody::PointDrawn(int row, int col) const {
    if (!dpyP) return false;
    if (col > 0 && EdgeDrawn(RowEdge(row, col - 1))) return true;
    if (col < Ures() && EdgeDrawn(RowEdge(row, col))) return true;
    if (row > 0 && EdgeDrawn(ColumnEdge(row - 1, col))) return true;
    return row < Vres() && EdgeDrawn(ColumnEdge(row, col));
}

void psfBody::ComputeVisibility(const display& d, const frame& f) {
    if (!dpyP) return;
    point3 eye;
    const bool perspective = d.IsPerspective() && d.GetEyePoint(eye);
    vector3 direction{0, 0, -1};
    if (perspective) {
        // The eye or the direction is brought into the surface's own coordinates, so the stored
        // points and normals need no transformation.
        eye = InverseApplyToPoint(f, eye);
    } else {
        vector3 world;
        d.GetViewDirection(world);
        frame inverse;
        InvertRigid(f, inverse);
        direction = ApplyToVector(inverse, world);
    }
    const int ures = Ures(), vres = Vres();
    bool any = false;
    for (int j = 0; j < vres; ++j) {
        for (int i = 0; i < ures; ++i) {
            const int cell = Cell(j, i);
            // In perspective the line of sight differs per cell and is taken to the cell's first
            // corner. Direction (0,0,-1) with normal (0,0,1) gives -1, so the cell faces; a
            // product of 0 counts as facing too.
            const vector3 view = perspective ? Subtract(points[Point(j, i)], eye) : direction;
            const bool faces = Dot(view, facetNormals[cell]) <= 0;
            dpyP->faceFlags[cell] = faces ? 1 : 0;
            any = any || faces;
        }
    }
    showing = any;
    std::vector<std::uint8_t>& edges = dpyP->edgeFlags;
    if (!any) {
        edges.assign(edges.size(), 0);
        return;
    }
    const std::vector<std::uint8_t>& faces = dpyP->faceFlags;
    // An edge between two cells is drawn when either faces; a border edge has one cell.
    auto either = [&](int row, int col, int row2, int col2, bool first, bool second) {
        // The flag is tested first so that a border edge does not index faces outside the grid:
        // for r = 0 the first cell's row is -1 and is not looked up.
        const bool a = first && faces[Cell(row, col)];
        const bool b = second && faces[Cell(row2, col2)];
        return static_cast<std::uint8_t>(a || b ? 1 : 0);
    };
    for (int r = 0; r < numRows; ++r)
        for (int c = 0; c < ures; ++c)
            edges[RowEdge(r, c)] = either(r - 1, c, r, c, r > 0, r < vres);
    for (int c = 0; c < numCols; ++c)
        for (int r = 0; r < vres; ++r)
            edges[ColumnEdge(r, c)] = either(r, c - 1, r, c, c > 0, c < ures);
}

const std::int32_t* psfBody::StripIndices(int row) {
    const std::size_t perStrip = 2 * static_cast<std::size_t>(numCols);
    // The list's length shows whether it has been built. With 3 columns, the strip of row 0 is 3,
    // 0, 4, 1, 5, 2.
    if (strips_.size() != perStrip * static_cast<std::size_t>(numRows - 1)) {
        strips_.resize(perStrip * static_cast<std::size_t>(numRows - 1));
        std::int32_t* out = strips_.data();
        for (int r = 0; r + 1 < numRows; ++r) {
            for (int c = 0; c < numCols; ++c) {
                *out++ = Point(r + 1, c);
                *out++ = Point(r, c);
            }
        }
    }
    return strips_.data() + perStrip * static_cast<std::size_t>(row);
}

namespace {

void PrintVector(std::ostream& out, const vector3& v) {
    out << "      " << v.x << "," << v.y << "," << v.z << "\n";
}

const char* KindText(int kind) {
    if (kind == kGridWireframe) return "wireframe";
    if (kind == kGridFlat) return "flat";
    if (kind == kGridSmooth) return "smooth";
    return "";
}

}  // namespace

void psfBody::Print(std::ostream& out) const {
    out << "    showing :  " << TrueText(showing) << "\n";
    out << "    wasMoved:  " << TrueText(wasMoved) << "\n";
    out << "\n";
    out << "    kind    :  " << KindText(kind) << "\n";
    out << "    numRows :  " << numRows << "\n";
    out << "    numCols :  " << numCols << "\n";
    out << "    points  :\n";
    for (const point3& p : points) PrintVector(out, p);
    out << "    facet normals :\n";
    for (const vector3& n : facetNormals) PrintVector(out, n);
    out << "    vertex normals :";
    if (vertexNormals.empty()) out << "  none\n";
    for (const vector3& n : vertexNormals) PrintVector(out, n);
    out << "\n";
    out << "    dpyP    :  " << NullText(dpyP != nullptr) << "\n";
}

bool UnitCross(const vector3& su, const vector3& sv, vector3& out) {
    out = Cross(su, sv);
    const float length = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
    // Where the partials vanish or are nearly parallel, dividing by the length would magnify
    // rounding errors or divide by zero.
    if (length < kTol) return false;
    out = {out.x / length, out.y / length, out.z / length};
    return true;
}

void GridParams(float a, float b, int n, float* out) {
    const float step = (b - a) / static_cast<float>(n);
    // The last value is the running sum, not b itself: ten steps of 0.1f from 0 end near
    // 1.0000001.
    float t = a;
    for (int i = 0; i <= n; ++i, t += step) out[i] = t;
}

void GridCentres(float a, float b, int n, float* out) {
    const float step = (b - a) / static_cast<float>(n);
    float t = a + step / 2;
    for (int i = 0; i < n; ++i, t += step) out[i] = t;
}

}  // namespace tarn
