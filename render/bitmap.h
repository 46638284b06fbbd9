// Reading and writing the 24-bit bitmap files that textures are made from.
//
// A bitmap is read into the pixel layout OpenGL unpacks by default: rows of width x 3 bytes in
// R, G, B order, each padded to a multiple of 4 bytes, bottom row first. Only uncompressed
// 24-bit bottom-up pictures are converted; other layouts of 24 bits or more, and top-down
// pictures, give a picture of the right size that stays black. Palette pictures are refused.
//
// Files are untrusted: every size and offset of the header is checked against the bytes that
// are really there before anything is allocated for it, so a damaged or lying header can
// neither make the reader read past the data nor allocate more than the file holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarn {

// Shown when a header's sizes cannot describe any picture (a width or height of zero or below,
// an info block too short for its header, a pixel count beyond the int range, or fewer pixel
// bytes than the rows of the picture need).
inline constexpr const char* kBmpBadHeaderText = "BMP file has an invalid header!";
// Shown for pictures of 8 bits per pixel or less.
inline constexpr const char* kBmpColorIndexText = "BMP file used color index mode!";

// The pixels of a texture picture.
struct bitmap {
    int width = 0;
    int height = 0;    // number of rows: the absolute value of the stored height
    int byteSize = 0;  // width x height x 3, the size a texture records (rows unpadded)
    // height rows of BmpRowBytes(width) bytes, R, G, B, bottom row first; the padding is zero.
    std::vector<unsigned char> pixels;
};

// Length of one pixel row: 3 x width rounded up to a multiple of 4, in 64 bits so that no
// width read from a file can wrap it.
std::int64_t BmpRowBytes(std::int64_t width);
// A black picture of width x height (both at least 1, rows x height within the int range).
bitmap BlankBitmap(int width, int height);
// The three bytes R, G, B of the pixel in column x of row y (row 0 at the bottom).
unsigned char* BmpPixel(bitmap& b, int x, int y);
const unsigned char* BmpPixel(const bitmap& b, int x, int y);

// Reads a bitmap file. A missing file, a first word other than "BM" and a file that ends
// before its pixel data give none without a message (the caller names the file). Palette
// pictures show kBmpColorIndexText and impossible headers kBmpBadHeaderText with Message,
// and give none.
std::optional<bitmap> ReadBmp(const std::string& path);
// The same from the bytes of a stream, read from its current position.
std::optional<bitmap> ReadBmp(std::istream& in);
// The same from size bytes in memory.
std::optional<bitmap> ReadBmp(const unsigned char* data, std::size_t size);

// Writes b as an uncompressed 24-bit bottom-up bitmap with a 40-byte info header and the image
// size set. False when b's sizes do not match its pixels or the stream fails.
bool WriteBmp24(std::ostream& out, const bitmap& b);
bool WriteBmp24(const std::string& path, const bitmap& b);

}  // namespace tarn
