// The render-shape part of world image records: material, texture record and listing lines.
#include "shapes/render_shape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "tests/shapes/test_shapes.h"

namespace tarn {
namespace {

using testing::testSurface;

TEST(RenderShapeRecord, RawImageAndTextureRecordRoundTrip) {
    testSurface s;
    s.SetHue(MakeColour(51, 102, 255));
    s.SetLineStyle(2);
    s.SetLineWidth(4);
    s.mat.shininess = 64;
    auto t = std::make_unique<texture>();
    t->name = "res\\sky.bmp";
    t->width = t->height = 128;
    t->byteSize = 128 * 128 * 3;
    t->glName = 9;
    s.SetTexture(std::move(t));

    std::ostringstream out;
    imageWriter writer(out);
    ASSERT_TRUE(s.WriteRenderShapeImage(writer, static_cast<std::uint32_t>(kindCode::block)));
    const std::string raw = out.str();
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(kRenderShapeImageSize));
    EXPECT_EQ(raw.substr(108, 8), std::string("\x04\0\0\0\x02\0\0\0", 8));
    EXPECT_EQ(raw.substr(184, 4), std::string("\x01\0\0\0", 4));  // texP set
    ASSERT_TRUE(s.Save(writer));
    // Description -1, then the 72 texture bytes and the name record.
    EXPECT_EQ(out.str().size(), raw.size() + 4 + 72 + 4 + 11 + 1);

    std::istringstream in(out.str());
    imageReader reader(in);
    testSurface restored;
    ASSERT_TRUE(restored.ReadRenderShapeImage(reader));
    ASSERT_TRUE(restored.ImaBodyRestored(reader));
    EXPECT_EQ(reader.Remaining(), 0);
    int style = 0, width = 0;
    restored.GetLineAttr(style, width);
    EXPECT_EQ(style, 2);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(restored.mat.shininess, 64);
    EXPECT_FLOAT_EQ(restored.mat.diffuse[0], 0.2f);
    EXPECT_FLOAT_EQ(restored.mat.diffuse[2], 1.0f);
    ASSERT_TRUE(restored.HasTexture());
    EXPECT_EQ(restored.GetTexture()->name, "res\\sky.bmp");
    EXPECT_EQ(restored.GetTexture()->byteSize, 128 * 128 * 3);
    // The writer's GL name (9) stays in its own context: images hold no name.
    EXPECT_EQ(restored.GetTexture()->glName, 0u);
    EXPECT_EQ(restored.GetTexture()->envMode, kGlBlend);
}

// A frame entry that is not a number (or not finite) is neither written nor read: a world that
// holds one could not be drawn, moved or saved again.
TEST(RenderShapeRecord, FramesThatAreNotFiniteAreNeitherWrittenNorRead) {
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        testSurface s;
        s.frameOf.m[13] = bad;
        std::ostringstream refused;
        imageWriter refusingWriter(refused);
        EXPECT_FALSE(
            s.WriteRenderShapeImage(refusingWriter, static_cast<std::uint32_t>(kindCode::block)));

        testSurface good;
        std::ostringstream out;
        imageWriter writer(out);
        ASSERT_TRUE(
            good.WriteRenderShapeImage(writer, static_cast<std::uint32_t>(kindCode::block)));
        // The frame's fourteenth float (y of the origin) stands at byte 8 + 13 * 4.
        std::string bytes = out.str();
        std::memcpy(&bytes[8 + 13 * 4], &bad, sizeof bad);
        std::istringstream in(bytes);
        imageReader reader(in);
        testSurface restored;
        EXPECT_FALSE(restored.ReadRenderShapeImage(reader));
    }
}

TEST(RenderShapeListing, RenderingDataFollowTheBaseLines) {
    testSurface s;
    s.SetTexture(std::make_unique<texture>());
    std::ostringstream out;
    s.PrintBody(out);
    const std::string tail =
        "  motionP :  NULL\n"
        "  Rendering data:\n"
        "    lnWidth :  1\n"
        "    lnStyle :  0\n"
        "    mat     :\n"
        "    texP    :  NONNULL\n";
    const std::string text = out.str();
    // Both sizes are unsigned, so a shorter text would wrap the subtraction below to a huge offset
    // and substr would throw; the assertion stops the test first.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
}  // namespace tarn
