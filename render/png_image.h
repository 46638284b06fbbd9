// RGB pictures read back from OpenGL, and the PNG files that keep them.
//
// An rgbImage holds rows of width x 3 bytes, R, G, B, unpadded, top row first: the order a
// person sees the picture in (OpenGL's read-back is bottom row first; the offscreen context
// turns it over). The writer makes 8-bit RGB, non-interlaced PNG files, rows unfiltered and
// compressed with zlib; the reader takes those, and any other 8-bit RGB non-interlaced PNG
// (all five row filters), and refuses everything else. Files are untrusted: chunk lengths,
// CRCs and the picture size are checked before anything is allocated for them.
//
// Golden images: CheckGoldenImage compares a picture with a committed PNG, or rewrites that PNG
// when the environment variable TARN_REGENERATE_GOLDEN is 1 (regenerate only on purpose, and
// read the new picture before committing it).
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarn {

struct rgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // height rows of 3 x width bytes, top row first
};

// Largest width or height the reader accepts, and the largest pixel count.
inline constexpr int kPngMaxSide = 16384;
inline constexpr long long kPngMaxPixels = 64LL * 1024 * 1024;

// A black picture of width x height (both at least 0).
rgbImage BlankImage(int width, int height);
// The three bytes R, G, B of the pixel in column x of row y (row 0 at the top).
unsigned char* ImagePixel(rgbImage& image, int x, int y);
const unsigned char* ImagePixel(const rgbImage& image, int x, int y);
// Copies picture into canvas with its top left corner on pixel (x, y) of the canvas; what
// falls outside the canvas is left out.
void PasteImage(rgbImage& canvas, const rgbImage& picture, int x, int y);

// Writes the picture as a PNG. False when its sizes do not match its pixels, a side is 0 or
// beyond kPngMaxSide, or the stream fails.
bool WritePng(std::ostream& out, const rgbImage& image);
bool WritePng(const std::string& path, const rgbImage& image);

// Reads an 8-bit RGB PNG; none for a missing file, a damaged file or another kind of PNG.
std::optional<rgbImage> ReadPng(std::istream& in);
std::optional<rgbImage> ReadPng(const std::string& path);

// How far two pictures are apart.
struct imageDifference {
    bool sameSize = false;
    int pixelsBeyond = 0;  // pixels with some channel differing by more than the tolerance
    int largestDelta = 0;  // largest difference of one channel over all pixels
};
// Compares channel by channel; pictures of different sizes give sameSize false and no counts.
imageDifference CompareImages(const rgbImage& a, const rgbImage& b, int tolerance);

// Result of a golden check: ok, or what went wrong in words fit for a test failure.
struct goldenCheck {
    bool ok = false;
    std::string detail;
};
// Checks the picture against the PNG at goldenPath: ok when the sizes match and at most
// allowedPixels pixels differ by more than tolerance in some channel. With
// TARN_REGENERATE_GOLDEN=1 in the environment the picture is written to goldenPath instead,
// and the check is ok when the write succeeded.
goldenCheck CheckGoldenImage(const rgbImage& image, const std::string& goldenPath, int tolerance,
                             int allowedPixels);

}  // namespace tarn
