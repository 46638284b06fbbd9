#include "files/mesh_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/frame.h"
#include "render/png_image.h"
#include "shapes/discrete/block.h"
#include "shapes/surfaces/tcsurf.h"
#include "shapes/world.h"
#include "tests/headless/headless_fixture.h"
#include "tests/support/fake_display.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// Holds an empty world, a fake display and a directory of the test's own. The process id and test
// name in the path keep parallel runs apart.
class meshExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarn_mesh_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A 2 x 1 x 1 block moved to (10, 0, 0), and a 1 x 1 x 3 block below it.
    void BuildWorld() {
        std::unique_ptr<shape> a = std::make_unique<block>(2.0f, 1.0f, 1.0f);
        a->Translate({10, 0, 0});
        shape* first = a.get();
        ASSERT_EQ(w_.AddToWorld(a, "box"), kAdded);
        std::unique_ptr<shape> b = std::make_unique<block>(1.0f, 1.0f, 3.0f);
        // The blank in the name matters to the OBJ test, where it has to be replaced.
        ASSERT_EQ(w_.MakeChild(*first, b, "tall box"), kAdded);
    }

    static std::string ReadAll(const fs::path& p) {
        // Binary mode keeps the bytes as written; a text mode could translate line ends inside the
        // STL data.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    world w_;
    test::fakeDisplay display_;
};

TEST_F(meshExportTest, BlocksGiveTwelveOutwardTrianglesInWorldPlace) {
    BuildWorld();
    const auto meshes = CaptureWorldMeshes(w_, display_);
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].path, "box");
    // The path joins the names from the top shape down with slashes.
    EXPECT_EQ(meshes[1].path, "box/tall box");
    const shapeMesh& box = meshes[0];
    ASSERT_EQ(box.triangles.size(), 12u);
    // The bounds start inside out, so the first vertex replaces both.
    point3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
    double area = 0;
    for (const meshTriangle& t : box.triangles) {
        for (const point3& p : t.p) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        const vector3 u{t.p[1].x - t.p[0].x, t.p[1].y - t.p[0].y, t.p[1].z - t.p[0].z};
        const vector3 v{t.p[2].x - t.p[0].x, t.p[2].y - t.p[0].y, t.p[2].z - t.p[0].z};
        const vector3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        // Half the length of the cross product of two edges is the triangle's area.
        area += 0.5 * std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        // Each normal points away from the box's centre (11, 0.5, 0.5).
        const point3 mid{(t.p[0].x + t.p[1].x + t.p[2].x) / 3, (t.p[0].y + t.p[1].y + t.p[2].y) / 3,
                         (t.p[0].z + t.p[1].z + t.p[2].z) / 3};
        for (const vector3& n : t.n) {
            EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, 1e-5);
            // On the face x = 12, for example, the normal (1, 0, 0) and a midpoint 1 beyond the
            // centre in x give 1; an inward normal would give -1.
            EXPECT_GT(n.x * (mid.x - 11) + n.y * (mid.y - 0.5f) + n.z * (mid.z - 0.5f), 0);
        }
    }
    // The range 10 to 12 in x shows that the block's translation is in the captured points.
    EXPECT_FLOAT_EQ(lo.x, 10);
    EXPECT_FLOAT_EQ(hi.x, 12);
    EXPECT_FLOAT_EQ(hi.y - lo.y, 1);
    EXPECT_FLOAT_EQ(hi.z - lo.z, 1);
    EXPECT_NEAR(area, 2 * (2 * 1 + 2 * 1 + 1 * 1), 1e-4);  // the box's surface
}

// Grid surfaces draw triangle strips: every triangle of the tube faces outward, as its vertex
// normals do.
TEST_F(meshExportTest, StripsOfAGridSurfaceAreWoundOutward) {
    std::unique_ptr<shape> tube = std::make_unique<cylinder>(1.0f, 2.0f);
    ASSERT_EQ(w_.AddToWorld(tube, "tube"), kAdded);
    const auto meshes = CaptureWorldMeshes(w_, display_);
    ASSERT_EQ(meshes.size(), 1u);
    ASSERT_EQ(meshes[0].triangles.size(), 16u);  // 8 x 1 cells, two triangles each
    for (const meshTriangle& t : meshes[0].triangles) {
        const vector3 u = Subtract(t.p[1], t.p[0]), v = Subtract(t.p[2], t.p[0]);
        // This normal comes from the order of the corners alone, so it tests the winding apart
        // from the stored vertex normals. With z of mid set to 0, the dot product measures only
        // the direction away from the tube's axis.
        const vector3 n = Cross(u, v);
        const point3 mid{(t.p[0].x + t.p[1].x + t.p[2].x) / 3, (t.p[0].y + t.p[1].y + t.p[2].y) / 3,
                         0};
        EXPECT_GT(Dot(n, mid), 0);
        for (const vector3& vn : t.n) EXPECT_GT(Dot(vn, mid), 0);
    }
}

TEST_F(meshExportTest, HiddenShapesAreLeftOut) {
    BuildWorld();
    // Hides the box alone. Its child is still captured, and its path still contains the hidden
    // parent's name.
    w_.worldShapes[0]->SetVisible(false);
    const auto meshes = CaptureWorldMeshes(w_, display_);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].path, "box/tall box");
}

TEST_F(meshExportTest, StlHoldsEveryTriangleLittleEndian) {
    BuildWorld();
    const fs::path file = dir_ / "world.stl";
    std::string why;
    ASSERT_TRUE(WriteStl(CaptureWorldMeshes(w_, display_), file.string(), why)) << why;
    const std::string bytes = ReadAll(file);
    // A binary STL has an 80-byte header, a 4-byte count and 50 bytes for each triangle: 84 + 50 x
    // 24 = 1284.
    ASSERT_EQ(bytes.size(), 84u + 50u * 24u);
    // Puts the number together byte by byte, lowest first, so the check does not depend on the
    // host's byte order. The cast to unsigned char keeps bytes above 127 from being sign-extended.
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(u32(80), 24u);
    float maxZ = -1;
    for (std::size_t t = 0; t < 24; ++t)
        for (int corner = 0; corner < 3; ++corner) {
            // Skips the 12 bytes of the facet normal, then 12 for each earlier corner, then x and
            // y. Triangle 1, corner 2 has its z at 84 + 50 + 12 + 24 + 8 = 178.
            const std::uint32_t raw = u32(84 + 50 * t + 12 + 12 * corner + 8);
            float z;
            // Copying the bits turns them into a float without reading an integer through a float
            // pointer.
            std::memcpy(&z, &raw, 4);
            maxZ = std::max(maxZ, z);
        }
    EXPECT_FLOAT_EQ(maxZ, 3);  // the tall box's top
}

TEST_F(meshExportTest, ObjParsesBackToTheSameObjectsAndFaces) {
    BuildWorld();
    const fs::path file = dir_ / "world.obj";
    std::string why;
    ASSERT_TRUE(WriteObj(CaptureWorldMeshes(w_, display_), file.string(), why)) << why;
    std::istringstream in(ReadAll(file));
    std::string line;
    std::vector<std::string> objects;
    int vertices = 0, normals = 0, faces = 0;
    while (std::getline(in, line)) {
        if (line.rfind("o ", 0) == 0) objects.push_back(line.substr(2));
        if (line.rfind("v ", 0) == 0) ++vertices;
        if (line.rfind("vn ", 0) == 0) ++normals;
        if (line.rfind("f ", 0) == 0) {
            ++faces;
            int a, na, b, nb, c, nc;
            ASSERT_EQ(
                std::sscanf(line.c_str(), "f %d//%d %d//%d %d//%d", &a, &na, &b, &nb, &c, &nc), 6);
            EXPECT_GE(a, 1);
            EXPECT_LE(c, 72);
        }
    }
    EXPECT_EQ(objects, (std::vector<std::string>{"box", "box/tall_box"}));
    EXPECT_EQ(vertices, 72);
    EXPECT_EQ(normals, 72);
    EXPECT_EQ(faces, 24);
}

TEST_F(meshExportTest, AFailedWriteLeavesThePreviousFileAndNoTemporary) {
    const fs::path file = dir_ / "keep.stl";
    std::ofstream(file) << "old";
    std::string why;
    // A directory in the way of the rename: the write fails, the old file stays.
    const fs::path blocked = dir_ / "sub";
    // The entry inside keeps the target from being an empty directory, which a rename might be
    // able to replace.
    fs::create_directories(blocked / "x");
    EXPECT_FALSE(WriteFileAtomically(blocked.string(), "new", why));
    EXPECT_FALSE(why.empty());
    // Here the parent directory does not exist, so the write must fail and not create it.
    EXPECT_FALSE(WriteFileAtomically((dir_ / "missing" / "a.stl").string(), "new", why));
    EXPECT_EQ(ReadAll(file), "old");
    int entries = 0;
    // Only regular files directly in the directory count. The single one is keep.stl, so a
    // temporary left beside the blocked target would make it two.
    for (const auto& e : fs::directory_iterator(dir_)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

// --- blocks with negative lengths ---
//
// The faces such a block draws, exports and colour-picks wind to agree with its normals,
// outward, for every combination of signs.

// The eight sign combinations of the lengths 2, 3 and 1.
struct signCase {
    float sx, sy, sz;
};
constexpr signCase kSigns[] = {{1, 1, 1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, -1},
                               {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};

std::string Describe(const signCase& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%g x %g x %g", 2 * s.sx, 3 * s.sy, 1 * s.sz);
    return text;
}

struct triangle {
    point3 p[3];
    vector3 n[3];  // OBJ: the vertex normals; STL: the facet normal three times
};

vector3 Winding(const triangle& t) {
    return Cross(Subtract(t.p[1], t.p[0]), Subtract(t.p[2], t.p[0]));
}

// The volume the triangles enclose, positive when they wind counter-clockwise seen from
// outside: the sum of the signed volumes of the tetrahedra from the origin.
double SignedVolume(const std::vector<triangle>& triangles) {
    double v = 0;
    for (const triangle& t : triangles) v += Dot(t.p[0], Cross(t.p[1], t.p[2])) / 6.0;
    return v;
}

float F32At(const std::string& bytes, std::size_t at) {
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i)
        raw |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    float f;
    std::memcpy(&f, &raw, 4);
    return f;
}

std::vector<triangle> ParseStl(const std::string& bytes) {
    std::vector<triangle> out;
    if (bytes.size() < 84) return out;
    const std::size_t count =
        static_cast<unsigned char>(bytes[80]) | static_cast<unsigned char>(bytes[81]) << 8;
    for (std::size_t t = 0; t < count && 84 + 50 * (t + 1) <= bytes.size(); ++t) {
        const std::size_t at = 84 + 50 * t;
        triangle tri;
        const vector3 n{F32At(bytes, at), F32At(bytes, at + 4), F32At(bytes, at + 8)};
        for (int k = 0; k < 3; ++k) {
            const std::size_t c = at + 12 + 12 * k;
            tri.p[k] = {F32At(bytes, c), F32At(bytes, c + 4), F32At(bytes, c + 8)};
            tri.n[k] = n;
        }
        out.push_back(tri);
    }
    return out;
}

std::vector<triangle> ParseObj(const std::string& text) {
    std::vector<point3> v;
    std::vector<vector3> vn;
    std::vector<triangle> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        float x, y, z;
        int a, na, b, nb, c, nc;
        if (std::sscanf(line.c_str(), "v %f %f %f", &x, &y, &z) == 3) {
            v.push_back({x, y, z});
        } else if (std::sscanf(line.c_str(), "vn %f %f %f", &x, &y, &z) == 3) {
            vn.push_back({x, y, z});
        } else if (std::sscanf(line.c_str(), "f %d//%d %d//%d %d//%d", &a, &na, &b, &nb, &c, &nc) ==
                   6) {
            triangle t;
            const int pi[3] = {a, b, c}, ni[3] = {na, nb, nc};
            for (int k = 0; k < 3; ++k) {
                t.p[k] = v.at(static_cast<std::size_t>(pi[k] - 1));
                t.n[k] = vn.at(static_cast<std::size_t>(ni[k] - 1));
            }
            out.push_back(t);
        }
    }
    return out;
}

// Each block, turned and moved off the origin, exports as a closed box of volume 6 wound
// outward: in STL and OBJ the triangles enclose +6, every normal (the OBJ's 36 vertex normals
// and the STL's facet normals) agrees with its triangle's winding, and points away from the
// box's centre.
TEST_F(meshExportTest, BlocksOfEverySignCombinationExportWoundOutward) {
    frame placement;
    FrameFromRpy(0.4f, -0.3f, 1.1f, 5, -2, 1, placement);
    for (const signCase& s : kSigns) {
        SCOPED_TRACE(Describe(s));
        world w;
        test::fakeDisplay display;
        std::unique_ptr<shape> b = std::make_unique<block>(2 * s.sx, 3 * s.sy, 1 * s.sz);
        b->SetFrame(placement);
        ASSERT_EQ(w.AddToWorld(b, "box"), kAdded);
        const point3 centre = ApplyToPoint(placement, {s.sx, 1.5f * s.sy, 0.5f * s.sz});

        std::string why;
        const std::vector<shapeMesh> meshes = CaptureWorldMeshes(w, display);
        ASSERT_TRUE(WriteStl(meshes, (dir_ / "box.stl").string(), why)) << why;
        ASSERT_TRUE(WriteObj(meshes, (dir_ / "box.obj").string(), why)) << why;
        const struct {
            const char* format;
            std::vector<triangle> triangles;
        } kFiles[] = {{"STL", ParseStl(ReadAll(dir_ / "box.stl"))},
                      {"OBJ", ParseObj(ReadAll(dir_ / "box.obj"))}};
        for (const auto& file : kFiles) {
            SCOPED_TRACE(file.format);
            ASSERT_EQ(file.triangles.size(), 12u);
            EXPECT_NEAR(SignedVolume(file.triangles), 6.0, 1e-3);
            int agreeing = 0, outward = 0;
            for (const triangle& t : file.triangles) {
                const point3 mid{(t.p[0].x + t.p[1].x + t.p[2].x) / 3,
                                 (t.p[0].y + t.p[1].y + t.p[2].y) / 3,
                                 (t.p[0].z + t.p[1].z + t.p[2].z) / 3};
                for (const vector3& n : t.n) {
                    agreeing += Dot(n, Winding(t)) > 0;
                    outward += Dot(n, Subtract(mid, centre)) > 0;
                }
            }
            EXPECT_EQ(agreeing, 36);
            EXPECT_EQ(outward, 36);
        }
    }
}

// Each box of the eight sign combinations holds a small red block at its centre. Drawn
// smooth-shaded, with the faces whose winding turns away from the eye culled, a box whose
// front faces were its inside would show the red block through its near faces; the outside
// hides it.
class mirroredBlockPictureTest : public headlessTest {};

TEST_F(mirroredBlockPictureTest, DrawnFrontFacesAreTheOutside) {
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_mirrored_picture_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ostringstream records;
    for (int i = 0; i < 8; ++i) {
        const signCase& s = kSigns[i];
        const float tx = 6.0f * static_cast<float>(i % 4), ty = 6.0f * static_cast<float>(i / 4);
        records << "BLOCK\nbox" << i << "\n200 200 200\n1 0 0 " << tx << " 0 1 0 " << ty
                << " 0 0 1 0\n"
                << 2 * s.sx << ' ' << 2 * s.sy << ' ' << 2 * s.sz << '\n';
        records << "BLOCK\ncore" << i << "\n255 0 0\n1 0 0 " << tx + s.sx - 0.4f << " 0 1 0 "
                << ty + s.sy - 0.4f << " 0 0 1 " << s.sz - 0.4f << "\n0.8 0.8 0.8\n";
    }
    std::ofstream((dir / "boxes.dat").string()) << records.str();
    const std::string picturePath = (dir / "boxes.png").string();
    const int status =
        Run("open " + (dir / "boxes.dat").string() +
            "\npress S\nanswer Smooth\npress VwAll\nscreenshot " + picturePath + "\n");
    const std::optional<rgbImage> picture = ReadPng(picturePath);
    fs::remove_all(dir);
    ASSERT_EQ(status, 0) << runner.Error();
    ASSERT_TRUE(picture.has_value());

    int grey = 0, red = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const unsigned char* c = ImagePixel(*picture, x, y);
            if (c[0] > 40 && c[0] > 2 * c[1] + 20) ++red;
            if (c[0] > 30 && c[0] == c[1] && c[1] == c[2]) ++grey;
        }
    EXPECT_EQ(red, 0) << "a red core shows through a box";
    EXPECT_GT(grey, 8 * 200) << "the boxes are drawn";
}

}  // namespace
}  // namespace tarn
