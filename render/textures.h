// Textures made from bitmap files, the built-in texture table, and binding a texture for
// drawing.
//
// The built-in table has three entries, the texture directory followed by "checker.bmp",
// "sky.bmp" and "rock.bmp". Each entry's pixels are read from disk on its first use and shared
// by every texture made from it later. The texture directory is "res/" below the working
// directory until the program sets the folder it found its data in; world images store the
// textures of that folder as "res\" + the file name and find them in the reading program's own.
#pragma once

#include <memory>
#include <string>

#include "shapes/texture.h"

namespace tarn {

class world;

inline constexpr int kBuiltinTextureCount = 3;

// The directory the built-in names start with ("res/"), the texture folder of
// shapes/texture_path.h; changing it forgets loaded pixels.
void SetTextureDirectory(const std::string& directory);
const std::string& TextureDirectory();
// Name of built-in entry i (0 checker, 1 sky, 2 rock), "" for other indices.
std::string BuiltinTextureName(int i);

// A new texture from the bitmap at path, owning nothing until the caller sets ownsPixels.
// "File named " + path + " does not exist!" when there is no such file; null then and when
// the bitmap cannot be read.
std::unique_ptr<texture> TextureFromFile(const std::string& path);
// A new texture of built-in entry i sharing the entry's pixels (read on first use). Null after
// "Unable to create new texture instance!" when they cannot be read.
std::unique_ptr<texture> BuiltinTexture(int i);

// The pixel restorer of textures read from world images: a built-in name whose pixels are
// loaded shares them, any other name reads its bitmap file (owned pixels). False when the
// texture gets no pixels.
bool RestoreTexturePixels(texture& t);
// Installs RestoreTexturePixels as the texture pixel restorer of the images read into w.
void InstallTexturePixelRestorer(world& w);

// Makes t current for drawing: a texture less than two rows high is one-dimensional (1-D
// texturing on, 2-D off), any other two-dimensional; sets the environment mode, binds its
// name in the current drawing context (made on its first bind there), sets wrapping and
// filters and loads the image. False, with texturing off, when the pixels do not cover width x
// height padded rows or the picture is larger than the driver takes. context is the key of the
// current GL context (the display drawn: each view has its own); the names of textures that
// have gone since, in that context, are deleted first.
bool BindTexture(texture& t, const void* context = nullptr);
// 1-D and 2-D texturing off.
void DisableTexturingGL();

}  // namespace tarn
