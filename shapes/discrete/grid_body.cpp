#include "shapes/discrete/grid_body.h"

#include <array>

namespace tarn {

namespace {

// The cells of a grid: strips of cells between consecutive rows, row r + 1 read modulo the
// rows when the grid is closed along its rows.
struct gridShape {
    int rows, columns;
    bool closed;
    int Strips() const { return closed ? rows : rows - 1; }
    // In a closed grid of 4 rows, row 4 reads as row 0 and row -1 as row 3.
    int Point(int r, int c) const { return (closed ? (r + rows) % rows : r) * columns + c; }
    // The facet of cell (r, c); -1 outside the grid.
    int Facet(int r, int c) const {
        if (closed) r = (r + rows) % rows;
        // There is one column of cells fewer than columns of points, so the last valid c is
        // columns - 2.
        if (r < 0 || r >= Strips() || c < 0 || c > columns - 2) return -1;
        return GridFacet(r, c, columns);
    }
};

std::unique_ptr<dsfBody> SizedBody(const gridShape& g) {
    auto body = std::make_unique<dsfBody>();
    const int n = g.rows * g.columns;
    const int facets = g.Strips() * (g.columns - 1);
    body->points.resize(n);
    // Facet normals come first, then one normal per point: a closed 4 x 3 grid has 8 facets and 12
    // points, hence 20 normals.
    body->normals.resize(facets + n);
    body->convex = false;
    body->smooth = true;
    return body;
}

void AddFacets(const gridShape& g, dsfBody& body) {
    for (int r = 0; r < g.Strips(); ++r) {
        for (int c = 0; c + 1 < g.columns; ++c) {
            const int first = body.NumVindices();
            // Goes round the cell: with 3 columns, cell (0, 0) has corners 0, 1, 4, 3.
            for (int p :
                 {g.Point(r, c), g.Point(r, c + 1), g.Point(r + 1, c + 1), g.Point(r + 1, c)})
                body.vindices.push_back(p);
            body.facets.push_back({first, first + 3, GridFacet(r, c, g.columns), true, false});
        }
    }
}

// The facets around point (r, c) in the order of the layout, those outside the grid left out.
void AddVertexRun(const gridShape& g, int r, int c, dsfBody& body) {
    const int last = g.columns - 1;
    // An inner point is circled starting from the cell before it in both directions. The cases
    // below list border points separately, so that their run starts at one border and ends at the
    // other.
    std::array<int, 4> run = {g.Facet(r - 1, c - 1), g.Facet(r - 1, c), g.Facet(r, c),
                              g.Facet(r, c - 1)};
    // At corner (0, 0) the second facet is outside the grid, so the run holds just facet 0.
    if (!g.closed && r == 0) {
        run = {g.Facet(0, c), g.Facet(0, c - 1), -1, -1};
    } else if (!g.closed && r == g.rows - 1) {
        run = {g.Facet(r - 1, c - 1), g.Facet(r - 1, c), -1, -1};
    } else if (c == 0) {
        // Reached by both kinds of grid; in a closed one, row 0 finds its previous cell in the
        // last strip.
        run = {g.Facet(r - 1, 0), g.Facet(r, 0), -1, -1};
    } else if (c == last) {
        run = {g.Facet(r, last - 1), g.Facet(r - 1, last - 1), -1, -1};
    }
    const int first = body.NumFindices();
    for (int f : run) {
        if (f >= 0) body.findices.push_back(f);
    }
    const int v = body.NumVertices();
    // Needs all facets in place, since their number offsets the vertex normals: in an open 3 x 3
    // grid with 4 facets, vertex 5 uses normal 9.
    body.vertices.push_back({v, first, body.NumFindices() - 1, body.NumFacets() + v});
}

void AddVertices(const gridShape& g, dsfBody& body) {
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) AddVertexRun(g, r, c, body);
    }
}

void AddEdge(dsfBody& body, int p0, int p1, int f0, int f1) {
    body.edges.push_back({p0, p1, f0, f1, false});
}

void AddOpenEdges(const gridShape& g, dsfBody& body) {
    for (int r = 0; r + 1 < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            if (c + 1 < g.columns)
                AddEdge(body, g.Point(r, c), g.Point(r, c + 1), g.Facet(r - 1, c), g.Facet(r, c));
            // At the first and last column one of the two facets is -1, which marks a border edge.
            AddEdge(body, g.Point(r, c), g.Point(r + 1, c), g.Facet(r, c), g.Facet(r, c - 1));
        }
    }
    // The last row starts no strip, so its edges along the row are added here with no second
    // facet.
    const int r = g.rows - 1;
    for (int c = 0; c + 1 < g.columns; ++c)
        AddEdge(body, g.Point(r, c), g.Point(r, c + 1), g.Facet(r - 1, c), -1);
}

void AddClosedEdges(const gridShape& g, dsfBody& body) {
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c + 1 < g.columns; ++c) {
            // For the last row this edge leads back to row 0, so no row needs separate treatment.
            AddEdge(body, g.Point(r, c), g.Point(r + 1, c), g.Facet(r, c - 1), g.Facet(r, c));
            AddEdge(body, g.Point(r, c), g.Point(r, c + 1), g.Facet(r, c), g.Facet(r - 1, c));
        }
    }
    // The last column has no cell after it: only the edges between rows remain, each with one
    // facet.
    const int c = g.columns - 1;
    for (int r = 0; r < g.rows; ++r)
        AddEdge(body, g.Point(r, c), g.Point(r + 1, c), g.Facet(r, c - 1), -1);
}

std::unique_ptr<dsfBody> MakeGrid(const gridShape& g) {
    std::unique_ptr<dsfBody> body = SizedBody(g);
    AddFacets(g, *body);
    AddVertices(g, *body);
    if (g.closed) {
        AddClosedEdges(g, *body);
    } else {
        AddOpenEdges(g, *body);
    }
    return body;
}

}  // namespace

// Rows and columns the grid can hold (each at least 2, and not too many points in all).
bool GridFits(int rows, int columns) {
    return rows >= 2 && columns >= 2 && static_cast<long long>(rows) * columns <= kMaxGridPoints;
}

std::unique_ptr<dsfBody> MakeOpenGridBody(int rows, int columns) {
    if (!GridFits(rows, columns)) return nullptr;
    return MakeGrid({rows, columns, false});
}

std::unique_ptr<dsfBody> MakeRowClosedGridBody(int rows, int columns) {
    if (!GridFits(rows, columns)) return nullptr;
    return MakeGrid({rows, columns, true});
}

}  // namespace tarn
