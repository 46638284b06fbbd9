// A texture as render shapes carry it: the bitmap's name and size, its pixel rows, and the
// OpenGL parameters it is loaded with.
//
// This is the data side only. Loading bitmaps, the built-in texture table and binding for
// drawing belong to the rendering layer, which fills these fields; the shapes copy textures,
// delete them, and write and read their world image records. Pixel data are held through a
// shared pointer: a texture that owns its pixels duplicates them when copied, one that shares
// the built-in table's pixels passes the share on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarn {

class imageReader;
class imageWriter;

// OpenGL enumerants the texture records store (numeric values of the OpenGL headers).
inline constexpr std::int32_t kGlRgb = 0x1907;
inline constexpr std::int32_t kGlUnsignedByte = 0x1401;
inline constexpr std::int32_t kGlBlend = 0x0BE2;
inline constexpr std::int32_t kGlRepeat = 0x2901;
inline constexpr std::int32_t kGlNearest = 0x2600;

// Bytes of a texture record before its name's text record.
inline constexpr int kTextureImageSize = 72;

// The names a drawing context's textures have given back, which its renderer deletes once the
// context is current again. The renderer of the context owns it; textures hold it weakly, so
// a name given back after the context's renderer went is forgotten.
struct releasedTextureNames {
    std::vector<std::uint32_t> names;
};

// The OpenGL names a texture has been given: one per drawing context it was bound in (that
// context's bin of released names, and the name there). Copies start with none; when the
// texture goes, or another is assigned over it, each name goes into its context's bin.
class textureGlNames {
public:
    struct entry {
        std::weak_ptr<releasedTextureNames> context;
        std::uint32_t name;
    };

    textureGlNames() = default;
    textureGlNames(const textureGlNames&) {}
    textureGlNames& operator=(const textureGlNames&) {
        Release();
        return *this;
    }
    ~textureGlNames() { Release(); }

    void Release();

    std::vector<entry> entries;
};

class texture {
public:
    texture() = default;
    texture(const texture&) = default;
    texture& operator=(const texture&) = default;

    // A new texture with every field of this one; owned pixels are duplicated.
    std::unique_ptr<texture> Copy() const;

    std::string name;  // the file path it came from
    std::int32_t width = 0, height = 0;
    std::int32_t byteSize = 0;  // width x height x 3
    std::shared_ptr<std::vector<std::uint8_t>> pixels;
    std::int32_t ownsPixels = 0;  // 1: the pixel data belong to this texture
    std::int32_t level = 0;
    std::int32_t internalFormat = kGlRgb;
    std::int32_t border = 0;
    std::int32_t format = kGlRgb;
    std::int32_t type = kGlUnsignedByte;
    std::uint32_t glName = 0;  // the record's name word: the name of the latest bind
    textureGlNames glNames;    // the names in use, kept by the renderer
    std::int32_t envMode = kGlBlend;
    std::int32_t wrapS = kGlRepeat;
    std::int32_t wrapT = kGlRepeat;
    std::int32_t magFilter = kGlNearest;
    std::int32_t minFilter = kGlNearest;
};

// The texture record: 72 bytes of fields, then the name as a text record. Reference fields
// (name, pixel data) are written as 1 when set; the type tag word is 0.
bool WriteTextureRecord(imageWriter& out, const texture& t);
// Reads a texture record and lets the pixel restorer of in's record readers rebuild the pixels
// from the name (imageRecordReaders, shapes/image_io.h). Null when the record cannot be read or
// the restorer refuses the texture.
std::unique_ptr<texture> ReadTextureRecord(imageReader& in);

}  // namespace tarn
