// The reader goes through the file in the order it is laid out: the 14-byte file header, the
// info block (info header and any palette, up to the pixel-data offset), then the pixel bytes.
// Before each read its length is checked against the bytes left in the stream when the stream
// can tell, and every read grows its buffer a chunk at a time, so even a stream that cannot
// tell its length never costs more memory than the bytes it really delivers.
#include "render/bitmap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <streambuf>

#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

constexpr std::uint64_t kFileHeaderBytes = 14;
constexpr std::uint64_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kBmpMagic = 19778;  // "BM"
constexpr std::uint64_t kReadChunk = 1 << 16;
constexpr std::uint64_t kUnknownLength = UINT64_MAX;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// The fields of the info header that the conversion uses.
struct infoHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
};

std::uint16_t GetU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t GetU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t GetI32(const unsigned char* p) { return static_cast<std::int32_t>(GetU32(p)); }

// Bytes of a row of the given number of bits, padded to a multiple of 4 bytes.
std::uint64_t PaddedRowBytes(std::uint64_t bits) { return (bits + 31) / 32 * 4; }

// Bytes left from the stream's position, or kUnknownLength when the stream cannot seek.
std::uint64_t BytesLeft(std::istream& in) {
    const std::streampos here = in.tellg();
    if (here == std::streampos(-1)) return kUnknownLength;
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    in.clear();
    in.seekg(here);
    if (end == std::streampos(-1) || end < here) return kUnknownLength;
    return static_cast<std::uint64_t>(end - here);
}

// Reads exactly n bytes into out; false at a short read.
bool ReadExactly(std::istream& in, std::uint64_t n, std::vector<unsigned char>& out) {
    out.clear();
    while (out.size() < n) {
        const auto step =
            static_cast<std::size_t>(std::min<std::uint64_t>(n - out.size(), kReadChunk));
        const std::size_t at = out.size();
        out.resize(at + step);
        in.read(reinterpret_cast<char*>(out.data() + at), static_cast<std::streamsize>(step));
        if (in.gcount() != static_cast<std::streamsize>(step)) return false;
    }
    return true;
}

std::optional<bitmap> Refuse(const char* text) {
    Message(text);
    return std::nullopt;
}

// The info header at the head of the info block; none when the block is too short for it or
// the header says it is shorter than a 40-byte info header.
std::optional<infoHeader> ParseInfo(const std::vector<unsigned char>& block) {
    if (block.size() < kInfoHeaderBytes || GetU32(block.data()) < kInfoHeaderBytes) {
        return std::nullopt;
    }
    infoHeader h;
    h.width = GetI32(block.data() + 4);
    h.height = GetI32(block.data() + 8);
    h.bitCount = GetU16(block.data() + 14);
    h.compression = GetU32(block.data() + 16);
    h.imageSize = GetU32(block.data() + 20);
    return h;
}

std::uint64_t AbsHeight(const infoHeader& h) {
    return h.height < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(h.height))
                        : static_cast<std::uint64_t>(h.height);
}

// True when the texture of this picture has a size: width and height not zero, its padded
// rows and its unpadded byte size within the int range.
bool HasTextureSize(const infoHeader& h) {
    if (h.width <= 0 || h.height == 0) return false;
    const std::uint64_t rows = AbsHeight(h);
    const std::uint64_t rowBytes = PaddedRowBytes(24 * static_cast<std::uint64_t>(h.width));
    return rows * rowBytes <= INT_MAX;
}

// Bytes the picture's own rows take in the file.
std::uint64_t StoredPixelBytes(const infoHeader& h) {
    return AbsHeight(h) *
           PaddedRowBytes(std::uint64_t{h.bitCount} * static_cast<std::uint64_t>(h.width));
}

// The texture pixels of a picture whose sizes have been checked.
bitmap Convert(const infoHeader& h, const std::vector<unsigned char>& data) {
    bitmap b = BlankBitmap(h.width, static_cast<int>(AbsHeight(h)));
    if (h.compression != 0 || h.bitCount != 24 || h.height < 0) return b;
    const std::size_t rowBytes = static_cast<std::size_t>(BmpRowBytes(b.width));
    for (std::size_t row = 0; row < static_cast<std::size_t>(b.height); ++row) {
        const unsigned char* src = data.data() + row * rowBytes;
        unsigned char* dst = b.pixels.data() + row * rowBytes;
        for (std::size_t x = 0; x < static_cast<std::size_t>(b.width); ++x) {
            dst[3 * x + 0] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x + 0];
        }
    }
    return b;
}

// A read-only, seekable stream buffer over bytes in memory.
class memoryBuf : public std::streambuf {
public:
    memoryBuf(const unsigned char* data, std::size_t size) {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        const off_type base = dir == std::ios_base::beg   ? 0
                              : dir == std::ios_base::cur ? gptr() - eback()
                                                          : egptr() - eback();
        const off_type target = base + off;
        if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

void PutU16(std::ostream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void PutU32(std::ostream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}

}  // namespace

std::int64_t BmpRowBytes(std::int64_t width) { return (3 * width + 3) / 4 * 4; }

bitmap BlankBitmap(int width, int height) {
    bitmap b;
    b.width = width;
    b.height = height;
    b.byteSize = width * height * 3;
    b.pixels.assign(static_cast<std::size_t>(BmpRowBytes(width)) * static_cast<std::size_t>(height),
                    0);
    return b;
}

unsigned char* BmpPixel(bitmap& b, int x, int y) {
    return b.pixels.data() + static_cast<std::size_t>(y) * BmpRowBytes(b.width) + 3 * x;
}

const unsigned char* BmpPixel(const bitmap& b, int x, int y) {
    return b.pixels.data() + static_cast<std::size_t>(y) * BmpRowBytes(b.width) + 3 * x;
}

std::optional<bitmap> ReadBmp(std::istream& in) {
    const std::uint64_t left = BytesLeft(in);
    std::vector<unsigned char> bytes;
    if (!ReadExactly(in, kFileHeaderBytes, bytes) || GetU16(bytes.data()) != kBmpMagic) {
        return std::nullopt;
    }
    const std::uint32_t offset = GetU32(bytes.data() + 10);
    if (offset < kFileHeaderBytes + kInfoHeaderBytes) return Refuse(kBmpBadHeaderText);
    const std::uint64_t infoBytes = offset - kFileHeaderBytes;
    if (left != kUnknownLength && kFileHeaderBytes + infoBytes > left) return std::nullopt;
    if (!ReadExactly(in, infoBytes, bytes)) return std::nullopt;
    const std::optional<infoHeader> h = ParseInfo(bytes);
    if (!h || !HasTextureSize(*h)) return Refuse(kBmpBadHeaderText);
    const std::uint64_t stored = StoredPixelBytes(*h);
    const std::uint64_t pixelBytes = h->imageSize != 0 ? h->imageSize : stored;
    if (h->bitCount > 8 && pixelBytes < stored) return Refuse(kBmpBadHeaderText);
    if (left != kUnknownLength && kFileHeaderBytes + infoBytes + pixelBytes > left) {
        return std::nullopt;
    }
    if (!ReadExactly(in, pixelBytes, bytes)) return std::nullopt;
    if (h->bitCount <= 8) return Refuse(kBmpColorIndexText);
    return Convert(*h, bytes);
}

std::optional<bitmap> ReadBmp(const unsigned char* data, std::size_t size) {
    memoryBuf buf(data, size);
    std::istream in(&buf);
    return ReadBmp(in);
}

std::optional<bitmap> ReadBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return ReadBmp(in);
}

bool WriteBmp24(std::ostream& out, const bitmap& b) {
    if (b.width < 1 || b.height < 1 ||
        b.pixels.size() != static_cast<std::size_t>(BmpRowBytes(b.width)) * b.height) {
        return false;
    }
    const auto rowBytes = static_cast<std::uint32_t>(BmpRowBytes(b.width));
    const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(b.height);
    const auto offset = static_cast<std::uint32_t>(kFileHeaderBytes + kInfoHeaderBytes);
    out.write("BM", 2);
    PutU32(out, offset + imageSize);
    PutU32(out, 0);  // two reserved words
    PutU32(out, offset);
    PutU32(out, static_cast<std::uint32_t>(kInfoHeaderBytes));
    PutU32(out, static_cast<std::uint32_t>(b.width));
    PutU32(out, static_cast<std::uint32_t>(b.height));
    PutU16(out, 1);   // planes
    PutU16(out, 24);  // bits per pixel
    PutU32(out, 0);   // no compression
    PutU32(out, imageSize);
    PutU32(out, kPixelsPerMetre);
    PutU32(out, kPixelsPerMetre);
    PutU32(out, 0);  // colours used
    PutU32(out, 0);  // important colours
    std::vector<char> row(rowBytes, 0);
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const unsigned char* rgb = BmpPixel(b, x, y);
            row[3 * x + 0] = static_cast<char>(rgb[2]);
            row[3 * x + 1] = static_cast<char>(rgb[1]);
            row[3 * x + 2] = static_cast<char>(rgb[0]);
        }
        out.write(row.data(), rowBytes);
    }
    return static_cast<bool>(out);
}

bool WriteBmp24(const std::string& path, const bitmap& b) {
    std::ofstream out(path, std::ios::binary);
    return out && WriteBmp24(out, b);
}

}  // namespace tarn
