// Textures made from bitmap files, the built-in texture table, and binding a texture for
// drawing.
//
// The built-in table has three entries, the texture directory followed by "checker.bmp",
// "sky.bmp" and "rock.bmp". Each session keeps its own table: an entry's pixels are read from
// disk on its first use in the texture directory of the time and shared by every texture made
// from it later, until the directory changes. The texture directory is "res/" below the working
// directory until the program sets the folder it found its data in; world images store the
// textures of that folder as "res\" + the file name and find them in the reading program's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shapes/texture.h"

namespace tarn {

class world;

inline constexpr int kBuiltinTextureCount = 3;

// The directory the built-in names start with ("res/"), the texture folder of
// shapes/texture_path.h; the tables read an entry again when it changes.
void SetTextureDirectory(const std::string& directory);
const std::string& TextureDirectory();
// Name of built-in entry i (0 checker, 1 sky, 2 rock), "" for other indices.
std::string BuiltinTextureName(int i);

// A new texture from the bitmap at path, owning nothing until the caller sets ownsPixels.
// "File named " + path + " does not exist!" when there is no such file; null then and when
// the bitmap cannot be read.
std::unique_ptr<texture> TextureFromFile(const std::string& path);
// The pixels of the built-in entries a session has read, each with the file it came from.
class builtinTextures {
public:
    struct entry {
        std::string path;
        std::shared_ptr<std::vector<std::uint8_t>> pixels;
    };
    entry entries[kBuiltinTextureCount];
};

// A new texture of built-in entry i sharing the entry's pixels (read on first use). Null after
// "Unable to create new texture instance!" when they cannot be read.
std::unique_ptr<texture> BuiltinTexture(builtinTextures& table, int i);

// The pixel restorer of textures read from world images: a built-in name whose pixels table
// has loaded shares them, any other name reads its bitmap file (owned pixels). False when the
// texture gets no pixels.
bool RestoreTexturePixels(const builtinTextures& table, texture& t);
// Installs RestoreTexturePixels of table as the texture pixel restorer of the images read into
// w; table must outlive the installation.
void InstallTexturePixelRestorer(world& w, const builtinTextures& table);

// The textures' side of one OpenGL context: the bin the names of textures that went are given
// back to, deleted at the next bind there, when the context is current.
class contextTextures {
public:
    contextTextures();
    contextTextures(const contextTextures&) = delete;
    contextTextures& operator=(const contextTextures&) = delete;

    // Deletes the names given back since the last bind; the context is current.
    void DeleteReleased();
    // t's name in this context, made on its first bind here.
    std::uint32_t NameOf(texture& t);

private:
    std::shared_ptr<releasedTextureNames> released_;
};

// Makes t current for drawing: a texture less than two rows high is one-dimensional (1-D
// texturing on, 2-D off), any other two-dimensional; sets the environment mode, binds its
// name in the current drawing context (made on its first bind there), sets wrapping and
// filters and loads the image. False, with texturing off, when the pixels do not cover width x
// height padded rows or the picture is larger than the driver takes. context is the textures'
// side of the current GL context (each view has its own); the names of textures that have gone
// since, in that context, are deleted first.
bool BindTexture(texture& t, contextTextures& context);
// 1-D and 2-D texturing off.
void DisableTexturingGL();

}  // namespace tarn
