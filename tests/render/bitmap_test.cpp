// Bitmap reader and writer: pixel layout, the layouts that stay black, refused and damaged
// headers, and the shipped texture pictures.
#include "render/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using bytes = std::vector<unsigned char>;

void Put16(bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = v & 0xff;
    b[at + 1] = (v >> 8) & 0xff;
}

void Put32(bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xffff);
    Put16(b, at + 2, v >> 16);
}

// The header fields of a bitmap file; the defaults describe a 2 x 2 24-bit picture.
struct bmpFields {
    std::uint32_t magic = 19778;
    std::uint32_t offset = 54;
    std::uint32_t infoSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint32_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 16;
};

// A bitmap file with the given header, zeros up to the offset (a palette, say), then pixels.
// An offset beyond 4096 is written but not honoured: the pixels follow the header at once.
bytes BmpFile(const bmpFields& f, const bytes& pixels) {
    bytes b(f.offset > 4096 ? 54 : std::max<std::uint32_t>(f.offset, 54), 0);
    Put16(b, 0, f.magic);
    Put32(b, 2, static_cast<std::uint32_t>(b.size() + pixels.size()));
    Put32(b, 10, f.offset);
    Put32(b, 14, f.infoSize);
    Put32(b, 18, static_cast<std::uint32_t>(f.width));
    Put32(b, 22, static_cast<std::uint32_t>(f.height));
    Put16(b, 26, 1);
    Put16(b, 28, f.bitCount);
    Put32(b, 30, f.compression);
    Put32(b, 34, f.imageSize);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// n bytes 1, 2, 3, ... (never zero, so a black result shows nothing was copied).
bytes Pattern(std::size_t n) {
    bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i % 250 + 1);
    return b;
}

std::optional<bitmap> Read(const bytes& file) { return ReadBmp(file.data(), file.size()); }

bool AllBlack(const bitmap& b) {
    return std::all_of(b.pixels.begin(), b.pixels.end(), [](unsigned char c) { return c == 0; });
}

// A 3 x 2 picture as ImageMagick writes it with BMP3: 24 bits, 40-byte info header, image
// size set, resolution 0, rows padded with zeros. Bottom row: (200,100,50) then two of
// (10,20,30); top row: three of (10,20,30).
const bytes kImageMagickBmp3 = {
    0x42, 0x4d, 0x4e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00, 0x28, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // bottom row
    0x32, 0x64, 0xc8, 0x1e, 0x14, 0x0a, 0x1e, 0x14, 0x0a, 0x00, 0x00, 0x00,
    // top row
    0x1e, 0x14, 0x0a, 0x1e, 0x14, 0x0a, 0x1e, 0x14, 0x0a, 0x00, 0x00, 0x00};

TEST(ReadBmp, Width3RowsArePaddedAndSwappedToRgb) {
    scriptedDialogue dialogue;
    const bytes file = BmpFile({.width = 3, .imageSize = 24}, Pattern(24));
    const std::optional<bitmap> b = Read(file);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 3);
    EXPECT_EQ(b->height, 2);
    EXPECT_EQ(b->byteSize, 18);
    ASSERT_EQ(b->pixels.size(), 24u);
    // Each row: three pixels B,G,R reversed, then three padding bytes left zero.
    const bytes expected = {3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0,
                            15, 14, 13, 18, 17, 16, 21, 20, 19, 0, 0, 0};
    EXPECT_EQ(b->pixels, expected);
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(ReadBmp, ReadsImageMagickBmp3) {
    scriptedDialogue dialogue;
    const std::optional<bitmap> b = Read(kImageMagickBmp3);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width, 3);
    EXPECT_EQ(b->height, 2);
    const bytes bottomLeft(BmpPixel(*b, 0, 0), BmpPixel(*b, 0, 0) + 3);
    const bytes topRight(BmpPixel(*b, 2, 1), BmpPixel(*b, 2, 1) + 3);
    EXPECT_EQ(bottomLeft, (bytes{200, 100, 50}));
    EXPECT_EQ(topRight, (bytes{10, 20, 30}));
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(ReadBmp, ImageSizeZeroReadsPaddedRows) {
    scriptedDialogue dialogue;
    const bytes file = BmpFile({.width = 3, .imageSize = 0}, Pattern(24));
    const std::optional<bitmap> b = Read(file);
    ASSERT_TRUE(b);
    const bytes topRight(BmpPixel(*b, 2, 1), BmpPixel(*b, 2, 1) + 3);
    EXPECT_EQ(topRight, (bytes{21, 20, 19}));
    // Unpadded rows would be 18 bytes; the file must hold the padded 24.
    EXPECT_FALSE(Read(BmpFile({.width = 3, .imageSize = 0}, Pattern(18))));
    EXPECT_TRUE(dialogue.Messages().empty());
}

// Layouts that read at their size but are not converted.
struct blackCase {
    const char* name;
    bmpFields fields;
    std::size_t pixelBytes;
    int height;
};

const blackCase kBlackCases[] = {
    {"top-down", {.height = -2}, 16, 2},
    {"32 bits", {.bitCount = 32, .imageSize = 0}, 16, 2},
    {"16 bits", {.bitCount = 16, .imageSize = 0}, 8, 2},
    {"12 bits", {.bitCount = 12, .imageSize = 0}, 8, 2},
    {"bit fields", {.compression = 3}, 16, 2},
};

TEST(ReadBmp, OtherLayoutsStayBlack) {
    for (const blackCase& c : kBlackCases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        const std::optional<bitmap> b = Read(BmpFile(c.fields, Pattern(c.pixelBytes)));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width, 2);
        EXPECT_EQ(b->height, c.height);
        EXPECT_EQ(b->byteSize, 12);
        EXPECT_EQ(b->pixels.size(), 16u);
        EXPECT_TRUE(AllBlack(*b));
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

// Files that give no picture, with the message shown (none: the caller names the file).
struct refusedCase {
    const char* name;
    bytes file;
    const char* message;
};

bytes Truncated(bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

const refusedCase kRefusedCases[] = {
    {"not BM", BmpFile({.magic = 0x4142}, Pattern(16)), nullptr},
    {"empty file", {}, nullptr},
    {"cut in the file header", Truncated(BmpFile({}, Pattern(16)), 10), nullptr},
    {"cut in the info header", Truncated(BmpFile({}, Pattern(16)), 40), nullptr},
    {"cut in the pixels", Truncated(BmpFile({}, Pattern(16)), 60), nullptr},
    {"offset past the end", BmpFile({.offset = 0x7fffffff}, {}), nullptr},
    {"offset at 4 GB", BmpFile({.offset = 0xffffffff}, {}), nullptr},
    {"image size beyond the file", BmpFile({.imageSize = 0xffffffff}, Pattern(16)), nullptr},
    {"8 bits with palette",
     BmpFile({.offset = 54 + 1024, .bitCount = 8, .imageSize = 8}, Pattern(8)), kBmpColorIndexText},
    {"1 bit", BmpFile({.offset = 54 + 8, .bitCount = 1, .imageSize = 0}, Pattern(8)),
     kBmpColorIndexText},
    {"width x height overflow", BmpFile({.width = 65536, .height = 65536, .imageSize = 0}, {}),
     kBmpBadHeaderText},
    {"padded rows overflow", BmpFile({.width = INT_MAX, .height = 1}, {}), kBmpBadHeaderText},
    {"height INT_MIN", BmpFile({.height = INT_MIN}, {}), kBmpBadHeaderText},
    {"zero width", BmpFile({.width = 0}, Pattern(16)), kBmpBadHeaderText},
    {"negative width", BmpFile({.width = -2}, Pattern(16)), kBmpBadHeaderText},
    {"zero height", BmpFile({.height = 0}, Pattern(16)), kBmpBadHeaderText},
    {"offset inside the info header", BmpFile({.offset = 40}, Pattern(16)), kBmpBadHeaderText},
    {"core header", BmpFile({.infoSize = 12}, Pattern(16)), kBmpBadHeaderText},
    {"image size short of the rows", BmpFile({.imageSize = 12}, Pattern(16)), kBmpBadHeaderText},
};

TEST(ReadBmp, RefusesBadFiles) {
    for (const refusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        EXPECT_FALSE(Read(c.file));
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(dialogue.Messages(), expected);
    }
}

// A stream that cannot seek, so the reader cannot know the length in advance.
class forwardOnlyBuf : public std::streambuf {
public:
    explicit forwardOnlyBuf(bytes data) : data_(std::move(data)) {
        char* p = reinterpret_cast<char*>(data_.data());
        setg(p, p, p + data_.size());
    }

private:
    bytes data_;
};

TEST(ReadBmp, StreamWithoutLengthReadsAndRefusesLyingSizes) {
    scriptedDialogue dialogue;
    forwardOnlyBuf good(kImageMagickBmp3);
    std::istream goodIn(&good);
    EXPECT_TRUE(ReadBmp(goodIn));
    forwardOnlyBuf lying(BmpFile({.width = 20000, .height = 20000, .imageSize = 0}, Pattern(16)));
    std::istream lyingIn(&lying);
    EXPECT_FALSE(ReadBmp(lyingIn));
    EXPECT_TRUE(dialogue.Messages().empty());
}

// The padded rows are the least a picture may hold: pictures of each padding, 1, 2, 3 and 0
// bytes a row (row lengths 4, 8, 12, 12 and 16 bytes worked out by hand), with exactly their
// rows and 4 bytes short of them, the shortage told by the image size or by the file's end.
TEST(ReadBmp, PixelBytesExactlyThePaddedRowsAreTheLeastThatReads) {
    struct sizeCase {
        std::int32_t width, height;
        std::uint32_t rowBytes;
    };
    const sizeCase kSizes[] = {{1, 3, 4}, {2, 2, 8}, {3, 2, 12}, {4, 1, 12}, {5, 2, 16}};
    for (const sizeCase& c : kSizes) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::uint32_t exact = c.rowBytes * static_cast<std::uint32_t>(c.height);
        const bmpFields sized{.width = c.width, .height = c.height, .imageSize = exact};
        const bmpFields unsized{.width = c.width, .height = c.height, .imageSize = 0};
        const bmpFields shortSize{.width = c.width, .height = c.height, .imageSize = exact - 4};
        for (const bmpFields& f : {sized, unsized}) {
            scriptedDialogue dialogue;
            const std::optional<bitmap> b = Read(BmpFile(f, Pattern(exact)));
            ASSERT_TRUE(b) << "image size " << f.imageSize;
            EXPECT_EQ(b->pixels.size(), exact);
            EXPECT_EQ(b->byteSize, 3 * c.width * c.height);
            EXPECT_TRUE(dialogue.Messages().empty());
        }
        {
            // The header itself says the rows are short: the picture cannot be.
            scriptedDialogue dialogue;
            EXPECT_FALSE(Read(BmpFile(shortSize, Pattern(exact - 4))));
            EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{kBmpBadHeaderText});
        }
        for (const bmpFields& f : {sized, unsized}) {
            // The file ends 4 bytes before the rows do, whether or not the stream can tell its
            // length beforehand.
            scriptedDialogue dialogue;
            const bytes file = BmpFile(f, Pattern(exact - 4));
            EXPECT_FALSE(Read(file)) << "image size " << f.imageSize;
            forwardOnlyBuf forward(file);
            std::istream in(&forward);
            EXPECT_FALSE(ReadBmp(in)) << "image size " << f.imageSize << ", no length";
            EXPECT_TRUE(dialogue.Messages().empty());
        }
    }
}

TEST(ReadBmp, MissingFileGivesNoneSilently) {
    scriptedDialogue dialogue;
    EXPECT_FALSE(ReadBmp(std::string(TARN_RES_DIR) + "no-such-picture.bmp"));
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(WriteBmp24, WritesTheLayoutOtherToolsWrite) {
    bitmap b = BlankBitmap(3, 2);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) std::copy_n(bytes{10, 20, 30}.begin(), 3, BmpPixel(b, x, y));
    }
    std::copy_n(bytes{200, 100, 50}.begin(), 3, BmpPixel(b, 0, 0));
    std::ostringstream out;
    ASSERT_TRUE(WriteBmp24(out, b));
    // The same bytes as ImageMagick's, but for the resolution fields (72 dots per inch).
    bytes expected = kImageMagickBmp3;
    Put32(expected, 38, 2835);
    Put32(expected, 42, 2835);
    const std::string s = out.str();
    EXPECT_EQ(bytes(s.begin(), s.end()), expected);
}

TEST(WriteBmp24, RefusesPixelsOfTheWrongSize) {
    bitmap b = BlankBitmap(3, 2);
    b.pixels.pop_back();
    std::ostringstream out;
    EXPECT_FALSE(WriteBmp24(out, b));
}

TEST(ShippedTextures, ReadBackAt128By128) {
    for (const char* name : {"checker.bmp", "sky.bmp", "rock.bmp"}) {
        SCOPED_TRACE(name);
        scriptedDialogue dialogue;
        const std::optional<bitmap> b = ReadBmp(std::string(TARN_RES_DIR) + name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->width, 128);
        EXPECT_EQ(b->height, 128);
        EXPECT_EQ(b->byteSize, 128 * 128 * 3);
        EXPECT_FALSE(AllBlack(*b));
        EXPECT_TRUE(dialogue.Messages().empty());
    }
    const std::optional<bitmap> checker = ReadBmp(std::string(TARN_RES_DIR) + "checker.bmp");
    ASSERT_TRUE(checker);
    EXPECT_EQ(BmpPixel(*checker, 0, 0)[0], 255);
    EXPECT_EQ(BmpPixel(*checker, 16, 0)[0], 0);
    EXPECT_EQ(BmpPixel(*checker, 16, 16)[0], 255);
}

}  // namespace
}  // namespace tarn
