// PNG fields are big-endian by definition; each is written and read byte by byte at its place.
// The reader takes the stream's bytes a chunk at a time (never more memory than the bytes that
// really arrive, up to a fixed ceiling), walks the chunks checking each length against the
// bytes left and each CRC, gathers the IDAT data, and inflates it into a buffer of exactly the
// size the header announces: a stream that inflates to more or fewer bytes is refused.
#include "render/png_image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "shapes/whole_file.h"

namespace tarn {
namespace {

constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;
constexpr std::size_t kReadChunk = 1 << 16;
constexpr std::size_t kIhdrBytes = 13;

using bytes = std::vector<unsigned char>;

// p must have four bytes. The casts come before the shifts because a byte of 128 or more, promoted
// to int, would be shifted into the sign bit. The bytes 0, 0, 1, 44 give 300.
std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

void PutU32(bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

std::uint32_t ChunkCrc(const unsigned char* typeAndData, std::size_t length) {
    const uLong crc = crc32(0L, Z_NULL, 0);
    return static_cast<std::uint32_t>(crc32(crc, typeAndData, static_cast<uInt>(length)));
}

// Appends one chunk: length, type, data, CRC of type and data.
void PutChunk(bytes& out, const char* type, const bytes& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an offset, as the inserts may move the vector's storage. The length field counts the
    // data alone, while the CRC covers the type too.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, ChunkCrc(out.data() + typeAt, 4 + data.size()));
}

// Negative sides are ruled out before the casts could wrap them. A 2 x 3 picture needs 18 bytes; 0
// x 0 with no pixels passes, so WritePng tests for empty sides itself.
bool SizesValid(const rgbImage& image) {
    return image.width >= 0 && image.height >= 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 3;
}

// Rows each preceded by filter type 0 (none).
bytes UnfilteredRows(const rgbImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    bytes raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return raw;
}

std::optional<bytes> Compress(const bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

std::optional<bytes> ReadAll(std::istream& in) {
    bytes data;
    while (in && data.size() < kMaxFileBytes) {
        const std::size_t had = data.size();
        // Each pass grows the buffer by a chunk and cuts it back to what arrived. 70000 bytes come
        // as 65536 and then 4464, and the short read ends the loop.
        data.resize(had + kReadChunk);
        in.read(reinterpret_cast<char*>(data.data() + had),
                static_cast<std::streamsize>(kReadChunk));
        data.resize(had + static_cast<std::size_t>(in.gcount()));
    }
    if (data.size() >= kMaxFileBytes) return std::nullopt;
    return data;
}

// The header fields that matter; false unless it describes an 8-bit RGB, non-interlaced picture
// within the size limits.
bool ReadHeader(const unsigned char* p, std::size_t length, rgbImage& image) {
    // Must come first, as the fields are read up to p[12].
    if (length != kIhdrBytes) return false;
    const std::uint32_t width = GetU32(p);
    const std::uint32_t height = GetU32(p + 4);
    if (width == 0 || height == 0 || width > kPngMaxSide || height > kPngMaxSide) return false;
    // Two sides within their own limit can still multiply past the pixel limit; the product is
    // taken in 64 bits so that it cannot wrap.
    if (static_cast<long long>(width) * height > kPngMaxPixels) return false;
    if (p[8] != 8 || p[9] != 2 || p[10] != 0 || p[11] != 0 || p[12] != 0) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    return true;
}

// Walks the chunks after the signature; fills the header and the IDAT bytes.
bool ReadChunks(const bytes& file, rgbImage& image, bytes& packed) {
    std::size_t at = sizeof kSignature;
    bool haveHeader = false;
    // at never passes the end, so the subtraction cannot wrap; ReadPng has checked that the
    // signature is there. 12 bytes make the smallest chunk: length, type and CRC with no data.
    while (file.size() - at >= 12) {
        const std::uint32_t length = GetU32(&file[at]);
        // Compared with what is left rather than added to at, so a huge length cannot overflow.
        // With 20 bytes left, at most 8 can be data.
        if (length > file.size() - at - 12) return false;
        const unsigned char* type = &file[at + 4];
        const unsigned char* data = type + 4;
        if (GetU32(data + length) != ChunkCrc(type, 4 + std::size_t{length})) return false;
        const std::string name(type, type + 4);
        at += 12 + std::size_t{length};
        if (!haveHeader) {
            if (name != "IHDR" || !ReadHeader(data, length, image)) return false;
            haveHeader = true;
        } else if (name == "IDAT") {
            // The data of several IDAT chunks forms one zlib stream, so the pieces are joined in
            // file order.
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            return true;
        } else if ((type[0] & 0x20) == 0 && name != "PLTE") {
            // Bit 0x20 of the first letter, its lower case, marks a chunk that may be skipped, so
            // tEXt is passed over. PLTE is only a suggestion in an RGB picture. A second IHDR ends
            // up here as well.
            return false;  // an unknown chunk that is critical
        }
    }
    return false;
}

// Inflates into exactly `size` bytes; false when the stream gives more, fewer or bad data.
bool Inflate(const bytes& packed, bytes& raw, std::size_t size) {
    raw.assign(size, 0);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    zs.next_out = raw.data();
    zs.avail_out = static_cast<uInt>(size);
    // One call sees all the input and the whole output buffer. A longer stream does not reach
    // Z_STREAM_END, and a shorter one leaves avail_out above 0.
    const int result = inflate(&zs, Z_FINISH);
    const bool complete = result == Z_STREAM_END && zs.avail_out == 0;
    inflateEnd(&zs);
    return complete;
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the target is 18, the distances are 8, 2 and 6, and b is returned.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the row filters into the picture's pixels; false for an unknown filter type.
bool Unfilter(const bytes& raw, rgbImage& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    image.pixels.assign(rowBytes * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char filter = raw[(rowBytes + 1) * y];
        const unsigned char* in = &raw[(rowBytes + 1) * y + 1];
        unsigned char* out = &image.pixels[rowBytes * y];
        const unsigned char* up = y > 0 ? out - rowBytes : nullptr;
        if (filter > 4) return false;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // a, b and c are the bytes to the left, above and above left, taken from the finished
            // output; the left pixel is 3 bytes back. Missing neighbours count as 0.
            const int a = i >= 3 ? out[i - 3] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= 3 ? up[i - 3] : 0;
            const int predictor = filter == 0   ? 0
                                  : filter == 1 ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                                : Paeth(a, b, c);
            // The cast keeps the sum modulo 256, as the filters require: 250 + 10 becomes 4.
            out[i] = static_cast<unsigned char>(in[i] + predictor);
        }
    }
    return true;
}

}  // namespace

// Negative sides become 0, so the pixel count matches the sides in the result; the pixels are
// black.
rgbImage BlankImage(int width, int height) {
    rgbImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 3, 0);
    return image;
}

// x and y must lie inside the picture, as nothing is checked. At width 4, pixel (1, 2) starts at
// byte (2 * 4 + 1) * 3 = 27.
unsigned char* ImagePixel(rgbImage& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
}

const unsigned char* ImagePixel(const rgbImage& image, int x, int y) {
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
}

void PasteImage(rgbImage& canvas, const rgbImage& picture, int x, int y) {
    // from and to bound the picture's visible columns. On a canvas 10 wide, a picture 6 wide at x
    // = -2 keeps columns 2 to 5, which land on 0 to 3; at x = 7 it keeps 0 to 2.
    const int from = std::max(0, -x), to = std::min(picture.width, canvas.width - x);
    if (from >= to) return;
    for (int row = std::max(0, -y); row < picture.height && y + row < canvas.height; ++row) {
        std::copy_n(ImagePixel(picture, from, row), 3 * (to - from),
                    ImagePixel(canvas, x + from, y + row));
    }
}

bool WritePng(std::ostream& out, const rgbImage& image) {
    if (!SizesValid(image) || image.width == 0 || image.height == 0) return false;
    if (image.width > kPngMaxSide || image.height > kPngMaxSide) return false;
    const std::optional<bytes> packed = Compress(UnfilteredRows(image));
    if (!packed) return false;
    bytes header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filters, no interlace
    bytes file(std::begin(kSignature), std::end(kSignature));
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", *packed);
    PutChunk(file, "IEND", {});
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

bool WritePng(const std::string& path, const rgbImage& image) {
    return WriteWholeFile(path, [&image](std::ostream& out) { return WritePng(out, image); });
}

std::optional<rgbImage> ReadPng(std::istream& in) {
    const std::optional<bytes> file = ReadAll(in);
    if (!file || file->size() < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), file->begin()))
        return std::nullopt;
    rgbImage image;
    bytes packed;
    if (!ReadChunks(*file, image, packed)) return std::nullopt;
    bytes raw;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    // Each row has one filter byte more than its pixels. The exact length also keeps Unfilter's
    // reads within raw.
    if (!Inflate(packed, raw, (rowBytes + 1) * image.height)) return std::nullopt;
    if (!Unfilter(raw, image)) return std::nullopt;
    return image;
}

std::optional<rgbImage> ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return ReadPng(in);
}

imageDifference CompareImages(const rgbImage& a, const rgbImage& b, int tolerance) {
    imageDifference diff;
    diff.sameSize = a.width == b.width && a.height == b.height && SizesValid(a) && SizesValid(b);
    if (!diff.sameSize) return diff;
    // A pixel counts once, by its worst channel: (10, 20, 30) against (12, 20, 25) differs by 5,
    // which is beyond a tolerance of 4 but not of 5.
    for (std::size_t p = 0; p < a.pixels.size(); p += 3) {
        int worst = 0;
        for (std::size_t c = p; c < p + 3; ++c)
            worst = std::max(worst, std::abs(a.pixels[c] - b.pixels[c]));
        diff.largestDelta = std::max(diff.largestDelta, worst);
        if (worst > tolerance) ++diff.pixelsBeyond;
    }
    return diff;
}

goldenCheck CheckGoldenImage(const rgbImage& image, const std::string& goldenPath, int tolerance,
                             int allowedPixels) {
    // Only the value 1 regenerates; the golden file is then overwritten and the check passes
    // without a comparison.
    const char* regenerate = std::getenv("TARN_REGENERATE_GOLDEN");
    if (regenerate && std::string(regenerate) == "1") {
        if (WritePng(goldenPath, image)) return {true, "regenerated " + goldenPath};
        return {false, "could not write " + goldenPath};
    }
    const std::optional<rgbImage> golden = ReadPng(goldenPath);
    if (!golden) return {false, "could not read " + goldenPath};
    const imageDifference diff = CompareImages(image, *golden, tolerance);
    if (!diff.sameSize)
        return {false, "size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                           " differs from " + std::to_string(golden->width) + "x" +
                           std::to_string(golden->height) + " of " + goldenPath};
    const std::string counts = std::to_string(diff.pixelsBeyond) + " pixels beyond tolerance " +
                               std::to_string(tolerance) + " (largest channel difference " +
                               std::to_string(diff.largestDelta) + ") against " + goldenPath;
    // tolerance bounds a channel's difference, allowedPixels how many pixels may exceed it; a
    // count equal to the limit passes.
    return {diff.pixelsBeyond <= allowedPixels, counts};
}

}  // namespace tarn
