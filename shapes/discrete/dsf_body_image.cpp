// Listing and world image record of a polyhedral body.
//
// The record is a 72-byte raw image (flags, the ten counts and array references, the geometry
// counts and references) followed by the arrays, each written field by field; an array whose
// count is 0 is not written. On reading, every count is checked against what is left of the
// input before its array is allocated, and the finished body must have every index in range.
#include <algorithm>
#include <ostream>

#include "shapes/discrete/dsf_body.h"
#include "shapes/image_io.h"
#include "shapes/shape.h"

namespace tarn {

// --- listing ---

namespace {

void PrintVectors(std::ostream& out, const char* label, const std::vector<vector3>& values) {
    out << label << values.size() << "\n";
    for (const vector3& v : values) out << "      " << v.x << "," << v.y << "," << v.z << "\n";
}

// Up to twenty indices per line, each followed by a comma.
void PrintIndices(std::ostream& out, const char* label, const std::vector<std::int32_t>& values) {
    out << label << values.size() << "\n";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i % 20 == 0) out << "      ";
        out << values[i] << ",";
        if (i % 20 == 19 || i + 1 == values.size()) out << "\n";
    }
}

}  // namespace

void dsfBody::Print(std::ostream& out) const {
    out << "    showing :  " << TrueText(showing) << "\n";
    out << "    wasMoved:  " << TrueText(wasMoved) << "\n";
    out << "\n";
    PrintVectors(out, "    numPoints   :  ", points);
    PrintVectors(out, "    numNormals  :  ", normals);
    out << "    numVertices :  " << vertices.size() << "\n      px,begfx,endfx,normx\n";
    for (const dsfVertex& v : vertices) {
        out << "      " << v.px << "," << v.begfx << "," << v.endfx << "," << v.normx << "\n";
    }
    PrintIndices(out, "    numFindices :  ", findices);
    out << "    numFacets   :  " << facets.size() << "\n      begvx,endvx,normx,smooth,twoSided\n";
    for (const dsfFacet& f : facets) {
        out << "      " << f.begvx << "," << f.endvx << "," << f.normx << "," << TrueText(f.smooth)
            << "," << TrueText(f.twoSided) << "\n";
    }
    PrintIndices(out, "    numVindices :  ", vindices);
    out << "    numEdges    :  " << edges.size() << "\n      p0x,p1x,ffix,bfix,ridged\n";
    for (const dsfEdge& e : edges) {
        out << "      " << e.p0x << "," << e.p1x << "," << e.ffix << "," << e.bfix << ","
            << TrueText(e.ridged) << "\n";
    }
    out << "    convex      :  " << TrueText(convex) << "\n";
    out << "    smooth      :  " << TrueText(smooth) << "\n";
    out << "\n";
    out << "    dpyP    :  " << NullText(dpyP != nullptr) << "\n";
}

// --- writing ---

namespace {

// A count and the reference to its array (set when the array is not empty).
void WriteCount(imageWriter& out, size_t count) {
    out.I32(static_cast<std::int32_t>(count));
    out.Link(count != 0);
}

void WriteVectors(imageWriter& out, const std::vector<vector3>& values) {
    for (const vector3& v : values) {
        out.F32(v.x);
        out.F32(v.y);
        out.F32(v.z);
    }
}

void WriteIndices(imageWriter& out, const std::vector<std::int32_t>& values) {
    for (std::int32_t v : values) out.I32(v);
}

void WriteArrays(imageWriter& out, const dsfBody& body) {
    WriteVectors(out, body.points);
    WriteVectors(out, body.normals);
    for (const dsfVertex& v : body.vertices) {
        out.I32(v.px);
        out.I32(v.begfx);
        out.I32(v.endfx);
        out.I32(v.normx);
    }
    WriteIndices(out, body.findices);
    for (const dsfFacet& f : body.facets) {
        out.I32(f.begvx);
        out.I32(f.endvx);
        out.I32(f.normx);
        out.Bool(f.smooth);
        out.Bool(f.twoSided);
        out.Zeros(2);
    }
    WriteIndices(out, body.vindices);
    for (const dsfEdge& e : body.edges) {
        out.I32(e.p0x);
        out.I32(e.p1x);
        out.I32(e.ffix);
        out.I32(e.bfix);
        out.Bool(e.ridged);
        out.Zeros(3);
    }
}

}  // namespace

bool dsfBody::Write(imageWriter& out) const {
    out.Bool(showing);
    out.Bool(wasMoved);
    out.Zeros(2);
    WriteCount(out, vertices.size());
    WriteCount(out, findices.size());
    WriteCount(out, facets.size());
    WriteCount(out, vindices.size());
    WriteCount(out, edges.size());
    out.Bool(convex);
    out.Bool(smooth);
    out.Zeros(2);  // builder flag, reserved
    out.U32(0);    // type tag of the geometry part
    WriteCount(out, points.size());
    WriteCount(out, normals.size());
    out.Link(false);  // display data are never saved
    WriteArrays(out, *this);
    return out.Ok();
}

// --- reading ---

namespace {

struct bodyCounts {
    std::int32_t vertices = 0, findices = 0, facets = 0, vindices = 0, edges = 0;
    std::int32_t points = 0, normals = 0;
};

// A count followed by its array reference, which is ignored.
bool ReadCount(imageReader& in, std::int32_t& count) { return in.I32(count) && in.Skip(4); }

bool ReadHeader(imageReader& in, dsfBody& body, bodyCounts& n) {
    in.Bool(body.showing);
    in.Bool(body.wasMoved);
    in.Skip(2);
    ReadCount(in, n.vertices);
    ReadCount(in, n.findices);
    ReadCount(in, n.facets);
    ReadCount(in, n.vindices);
    ReadCount(in, n.edges);
    in.Bool(body.convex);
    in.Bool(body.smooth);
    in.Skip(6);  // builder flag, reserved, type tag
    ReadCount(in, n.points);
    ReadCount(in, n.normals);
    return in.Skip(4);  // dpyP
}

// Reads count elements of size bytes each with readOne. The count must fit in what is left of
// the input; on a stream that cannot tell its size the array grows as elements arrive, so a
// forged count never allocates more than the bytes present.
template <typename T, typename F>
bool ReadArray(imageReader& in, std::int32_t count, int size, std::vector<T>& values, F readOne) {
    if (!in.Ok() || !in.CanAllocate(count, size)) {
        in.Fail();
        return false;
    }
    values.clear();
    values.reserve(static_cast<size_t>(std::min<std::int32_t>(count, 4096)));
    for (std::int32_t i = 0; i < count && in.Ok(); ++i) {
        T value{};
        if (readOne(value)) values.push_back(value);
    }
    return in.Ok();
}

bool ReadVectors(imageReader& in, std::int32_t count, std::vector<vector3>& values) {
    return ReadArray(in, count, 12, values, [&in](vector3& v) {
        in.F32(v.x);
        in.F32(v.y);
        return in.F32(v.z);
    });
}

bool ReadIndices(imageReader& in, std::int32_t count, std::vector<std::int32_t>& values) {
    return ReadArray(in, count, 4, values, [&in](std::int32_t& v) { return in.I32(v); });
}

bool ReadVertex(imageReader& in, dsfVertex& v) {
    in.I32(v.px);
    in.I32(v.begfx);
    in.I32(v.endfx);
    return in.I32(v.normx);
}

bool ReadFacet(imageReader& in, dsfFacet& f) {
    in.I32(f.begvx);
    in.I32(f.endvx);
    in.I32(f.normx);
    in.Bool(f.smooth);
    in.Bool(f.twoSided);
    return in.Skip(2);
}

bool ReadEdge(imageReader& in, dsfEdge& e) {
    in.I32(e.p0x);
    in.I32(e.p1x);
    in.I32(e.ffix);
    in.I32(e.bfix);
    in.Bool(e.ridged);
    return in.Skip(3);
}

bool ReadTopology(imageReader& in, const bodyCounts& n, dsfBody& body) {
    return ReadArray(in, n.vertices, 16, body.vertices,
                     [&in](dsfVertex& v) { return ReadVertex(in, v); }) &&
           ReadIndices(in, n.findices, body.findices) &&
           ReadArray(in, n.facets, 16, body.facets,
                     [&in](dsfFacet& f) { return ReadFacet(in, f); }) &&
           ReadIndices(in, n.vindices, body.vindices) &&
           ReadArray(in, n.edges, 20, body.edges, [&in](dsfEdge& e) { return ReadEdge(in, e); });
}

}  // namespace

std::unique_ptr<dsfBody> ReadDsfBody(imageReader& in) {
    auto body = std::make_unique<dsfBody>();
    bodyCounts n;
    if (!ReadHeader(in, *body, n)) return nullptr;
    if (!ReadVectors(in, n.points, body->points) || !ReadVectors(in, n.normals, body->normals) ||
        !ReadTopology(in, n, *body))
        return nullptr;
    if (!body->IndicesInRange()) {
        in.Fail();
        return nullptr;
    }
    return body;
}

}  // namespace tarn
