// PNG writing and reading, pasting pictures, picture comparison and the golden-picture check.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "render/png_image.h"

namespace tarn {
namespace {

// Tests the PNG writer and reader, picture comparison, the golden-picture check and pasting on
// small pictures built in memory. Pictures of seeded noise are the same on each run and go through
// string streams rather than files; only the golden check uses a file on disk. FilteredPng builds
// files without the writer under test, so the reader is also checked against a second source.
// PutChunk computes valid CRCs, which lets the tests forge a header that fails for its content and
// not for its checksum.
rgbImage NoisyImage(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    rgbImage image = BlankImage(width, height);
    for (unsigned char& byte : image.pixels) byte = static_cast<unsigned char>(random());
    return image;
}

std::string PngBytes(const rgbImage& image) {
    std::ostringstream out;
    EXPECT_TRUE(WritePng(out, image));
    return out.str();
}

// An empty result means the reader refused the bytes.
std::optional<rgbImage> ReadBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadPng(in);
}

// PNG numbers are stored high byte first: 258 becomes 0, 0, 1, 2.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

void PutChunk(std::string& out, const std::string& type, const std::string& data) {
    // The length counts the data alone, while the CRC covers type and data. An empty chunk
    // therefore takes 12 bytes.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    PutU32(out, static_cast<std::uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// An independent encoder that filters row y with filter type y % 5, as other tools may.
std::string FilteredPng(const rgbImage& image) {
    const int rowBytes = image.width * 3;
    std::string raw;
    for (int y = 0; y < image.height; ++y) {
        const int filter = y % 5;
        raw += static_cast<char>(filter);
        for (int i = 0; i < rowBytes; ++i) {
            const int x = image.pixels[y * rowBytes + i];
            // The neighbours are the same channel one pixel to the left (a), above (b) and above
            // left (c), with 0 outside the picture. They come from the unfiltered pixels, which
            // the reader has already rebuilt when it needs them.
            const int a = i >= 3 ? image.pixels[y * rowBytes + i - 3] : 0;
            const int b = y > 0 ? image.pixels[(y - 1) * rowBytes + i] : 0;
            const int c = y > 0 && i >= 3 ? image.pixels[(y - 1) * rowBytes + i - 3] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b),
                      pc = std::abs(p - c);
            // Takes the neighbour closest to a + b - c, with ties going to a, then b. For a = 10,
            // b = 20, c = 12 the estimate is 18, the distances are 8, 2 and 6, and b is chosen.
            // The order of ties must match the reader's or the rows decode wrongly.
            const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            const int predictors[5] = {0, a, b, (a + b) / 2, paeth};
            // The difference is kept modulo 256: 5 - 20 is stored as 241, and adding 20 back gives
            // 5 again.
            raw += static_cast<char>(x - predictors[filter]);
        }
    }
    // compress needs room for the worst case and then sets size to the bytes really used, so the
    // string is cut to that afterwards.
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(size);
    std::string header;
    PutU32(header, image.width);
    PutU32(header, image.height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string file = "\x89PNG\r\n\x1a\n";
    PutChunk(file, "IHDR", header);
    PutChunk(file, "tEXt", std::string("Comment\0ancillary chunks are skipped", 37));
    // The compressed stream is cut in the middle, so the reader has to join the data chunks before
    // it can inflate them.
    PutChunk(file, "IDAT", packed.substr(0, packed.size() / 2));
    PutChunk(file, "IDAT", packed.substr(packed.size() / 2));
    PutChunk(file, "IEND", "");
    return file;
}

TEST(pngImageTest, RoundTripKeepsEveryByte) {
    for (const auto& [w, h] : {std::pair{1, 1}, {64, 48}, {7, 300}}) {
        const rgbImage image = NoisyImage(w, h, 11u * w + h);
        const std::string bytes = PngBytes(image);
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        const std::optional<rgbImage> back = ReadBytes(bytes);
        ASSERT_TRUE(back) << w << "x" << h;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, image.pixels);
    }
}

TEST(pngImageTest, ReadsAllRowFiltersAndSplitData) {
    // Ten rows use each of the five filters twice.
    const rgbImage image = NoisyImage(9, 10, 5);
    const std::optional<rgbImage> back = ReadBytes(FilteredPng(image));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST(pngImageTest, WriterRefusesPicturesThatDoNotAddUp) {
    std::ostringstream out;
    rgbImage wrongSize = BlankImage(4, 4);
    // A 4 x 4 picture needs 48 bytes and now has 47.
    wrongSize.pixels.pop_back();
    EXPECT_FALSE(WritePng(out, wrongSize));
    EXPECT_FALSE(WritePng(out, BlankImage(0, 3)));
    // Refusal must come before the first byte is written, not after the signature.
    EXPECT_TRUE(out.str().empty());
}

// Damaged and foreign files are refused without reading past their bytes.
TEST(pngImageTest, ReaderRefusesDamagedAndForeignFiles) {
    // The offsets below follow from the layout: signature in bytes 0 to 7, header chunk length at
    // 8, type at 12, its 13 data bytes from 16, CRC at 29, and the next chunk at 33.
    const std::string good = PngBytes(NoisyImage(5, 4, 3));
    auto withByte = [&](std::size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto withHeader = [&](std::size_t field, char value) {  // a header byte, CRC made right
        std::string file = good.substr(0, 8);
        std::string header = good.substr(16, 13);
        header[field] = value;
        PutChunk(file, "IHDR", header);
        return file + good.substr(33);
    };
    struct damageCase {
        const char* name;
        std::string bytes;
    };
    // withHeader counts from the start of the header data: width in bytes 0 to 3, height in 4 to
    // 7, then sample depth at 8, colour type at 9 and interlacing at 12. Setting byte 3 to 0 turns
    // width 5 into 0, and 0x7f in byte 4 makes the height over two thousand million. Cutting 12
    // bytes removes exactly the empty IEND chunk.
    const damageCase cases[] = {
        {"empty", ""},
        {"signature", withByte(0, 'x')},
        {"truncated", good.substr(0, good.size() - 20)},
        {"no IEND", good.substr(0, good.size() - 12)},
        {"header CRC", withByte(29, static_cast<char>(good[29] ^ 1))},
        {"data byte", withByte(45, static_cast<char>(good[45] ^ 0x40))},
        {"chunk length beyond file", withByte(8, '\x7f')},
        {"palette colour type", withHeader(9, 3)},
        {"16-bit samples", withHeader(8, 16)},
        {"interlaced", withHeader(12, 1)},
        {"zero width", withHeader(3, 0)},
        {"huge height", withHeader(4, 0x7f)},
    };
    for (const damageCase& c : cases) EXPECT_FALSE(ReadBytes(c.bytes)) << c.name;
}

// Data that inflates to fewer or more bytes than the header's rows need is refused.
TEST(pngImageTest, ReaderRefusesDataOfTheWrongLength) {
    const std::string file = FilteredPng(NoisyImage(6, 6, 9));
    // The unchanged file must be accepted first, so that the refusals below can only come from the
    // height.
    ASSERT_TRUE(ReadBytes(file));
    // Each row takes 1 filter byte and 18 colour bytes, so the data holds 6 * 19 = 114. Height 7
    // would need 133 and height 5 only 95.
    for (char height : {7, 5}) {
        std::string header = file.substr(16, 13);
        header[7] = height;
        std::string changed = file.substr(0, 8);
        PutChunk(changed, "IHDR", header);
        EXPECT_FALSE(ReadBytes(changed + file.substr(33))) << "height " << int(height);
    }
}

TEST(pngImageTest, CompareCountsPixelsBeyondTolerance) {
    const rgbImage base = NoisyImage(4, 2, 1);
    rgbImage other = base;
    other.pixels[0] = static_cast<unsigned char>(base.pixels[0] ^ 0x80);  // far off
    unsigned char& last = ImagePixel(other, 3, 1)[2];
    // Moves the value by 3 towards the middle of the range, so it cannot wrap and give a much
    // larger difference.
    last = static_cast<unsigned char>(last < 128 ? last + 3 : last - 3);
    struct compareCase {
        int tolerance;
        int beyond;
    };
    // One pixel is off by 128 and one by 3. A difference equal to the tolerance is accepted, so
    // tolerance 2 counts both and 3 only the first. The largest difference stays 128 whatever the
    // tolerance.
    for (const compareCase c : {compareCase{0, 2}, {2, 2}, {3, 1}, {200, 0}}) {
        const imageDifference d = CompareImages(base, other, c.tolerance);
        EXPECT_TRUE(d.sameSize);
        EXPECT_EQ(d.pixelsBeyond, c.beyond) << "tolerance " << c.tolerance;
        EXPECT_EQ(d.largestDelta, 128);
    }
    // Both pictures have 8 pixels, so the sides must be compared and not just the amount of data.
    EXPECT_FALSE(CompareImages(base, BlankImage(2, 4), 0).sameSize);
    EXPECT_EQ(CompareImages(base, base, 0).pixelsBeyond, 0);
}

// Regeneration writes the golden file; the check then compares against it.
TEST(pngImageTest, GoldenCheckRegeneratesOnlyWhenAsked) {
    const std::string path = testing::TempDir() + "tarn_golden_check.png";
    const char* before = std::getenv("TARN_REGENERATE_GOLDEN");
    // Copied because the changes to the environment below may invalidate the pointer from getenv.
    const std::string saved = before ? before : "";
    const rgbImage image = NoisyImage(8, 8, 2);
    std::remove(path.c_str());
    unsetenv("TARN_REGENERATE_GOLDEN");
    // With no file and no request to write one, the check fails instead of creating it.
    EXPECT_FALSE(CheckGoldenImage(image, path, 0, 0).ok);
    setenv("TARN_REGENERATE_GOLDEN", "1", 1);
    EXPECT_TRUE(CheckGoldenImage(image, path, 0, 0).ok);
    // The value 0 counts as not asked: the changed picture below is compared with the stored file
    // and does not replace it.
    setenv("TARN_REGENERATE_GOLDEN", "0", 1);
    EXPECT_TRUE(CheckGoldenImage(image, path, 0, 0).ok);
    rgbImage changed = image;
    changed.pixels[5] ^= 0x10;
    const goldenCheck off = CheckGoldenImage(changed, path, 0, 0);
    EXPECT_FALSE(off.ok);
    EXPECT_EQ(off.detail,
              "1 pixels beyond tolerance 0 (largest channel difference 16) against " + path);
    EXPECT_TRUE(CheckGoldenImage(changed, path, 0, 1).ok);
    // A different size fails even though the limits, 255 per channel and 100 pixels, would let any
    // 8 x 8 picture through.
    EXPECT_FALSE(CheckGoldenImage(BlankImage(8, 7), path, 255, 100).ok);
    // Puts the variable back as it was, telling unset from empty, since later tests in the process
    // read it too.
    if (before)
        setenv("TARN_REGENERATE_GOLDEN", saved.c_str(), 1);
    else
        unsetenv("TARN_REGENERATE_GOLDEN");
    std::remove(path.c_str());
}

// A 2 x 2 picture, pixel values 1 2 / 3 4 (as R = v, G = 10 v, B = 100 + v), pasted into a
// black 3 x 3 canvas at corners inside, across every edge and wholly outside.
TEST(pngImageTest, PasteClipsAtTheCanvasEdges) {
    rgbImage picture = BlankImage(2, 2);
    for (int v = 1; v <= 4; ++v) {
        // Values run along the rows, so 3 lands at column 0, row 1.
        unsigned char* p = ImagePixel(picture, (v - 1) % 2, (v - 1) / 2);
        p[0] = static_cast<unsigned char>(v);
        p[1] = static_cast<unsigned char>(10 * v);
        p[2] = static_cast<unsigned char>(100 + v);
    }
    struct pasteCase {
        int x, y;
        int canvas[9];  // the value of each canvas pixel, rows top first; 0 black
    };
    const pasteCase kCases[] = {
        {0, 0, {1, 2, 0, 3, 4, 0, 0, 0, 0}},  {1, 1, {0, 0, 0, 0, 1, 2, 0, 3, 4}},
        {2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 1}},  {-1, -1, {4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-1, 1, {0, 0, 0, 2, 0, 0, 4, 0, 0}}, {2, -1, {0, 0, 3, 0, 0, 0, 0, 0, 0}},
        {3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},  {-2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, -2, {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const pasteCase& c : kCases) {
        rgbImage canvas = BlankImage(3, 3);
        // The corner may be negative: at (-1, -1) only the picture's bottom right pixel, 4, falls
        // on the canvas, at its top left.
        PasteImage(canvas, picture, c.x, c.y);
        std::vector<unsigned char> expected;
        for (const int v : c.canvas) {
            expected.push_back(static_cast<unsigned char>(v));
            expected.push_back(static_cast<unsigned char>(10 * v));
            // Blue has 100 added only for pasted pixels; without the test for 0, untouched black
            // would be expected as 0, 0, 100.
            expected.push_back(static_cast<unsigned char>(v ? 100 + v : 0));
        }
        EXPECT_EQ(canvas.pixels, expected) << "at " << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace tarn
