#include "render/textures.h"

#include <GL/gl.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "render/bitmap.h"
#include "shapes/texture_path.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr const char* kBuiltinFiles[kBuiltinTextureCount] = {"checker.bmp", "sky.bmp", "rock.bmp"};
constexpr int kBuiltinSide = 128;

using pixelShare = std::shared_ptr<std::vector<std::uint8_t>>;

// The loaded pixels of entry i in the texture folder of now; null when there are none.
pixelShare LoadedPixels(const builtinTextures& table, int i) {
    const builtinTextures::entry& e = table.entries[i];
    return e.pixels && e.path == BuiltinTextureName(i) ? e.pixels : nullptr;
}

bool FileExists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

// The bitmap of path into t's size and pixel fields; false when it cannot be read.
bool LoadPixels(texture& t, const std::string& path) {
    std::optional<bitmap> b = ReadBmp(path);
    if (!b) return false;
    t.width = b->width;
    t.height = b->height;
    t.byteSize = b->byteSize;
    t.pixels = std::make_shared<std::vector<std::uint8_t>>(std::move(b->pixels));
    return true;
}

bool PixelsCover(const texture& t) {
    // Fields restored from a world image are untrusted: only the layout the pixels were read
    // in may be handed to OpenGL, no larger than the driver takes, and the pixels must hold
    // every row (the size computed in 64 bits, so that no width can wrap it).
    if (!t.pixels || t.width < 1 || t.height < 1) return false;
    if (t.format != kGlRgb || t.type != kGlUnsignedByte || t.border != 0) return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0 && (t.width > largest || t.height > largest)) return false;
    const std::int64_t need = BmpRowBytes(t.width) * std::int64_t{t.height};
    return static_cast<std::int64_t>(t.pixels->size()) >= need;
}

}  // namespace

contextTextures::contextTextures() : released_(std::make_shared<releasedTextureNames>()) {}

void contextTextures::DeleteReleased() {
    for (const GLuint name : released_->names) glDeleteTextures(1, &name);
    released_->names.clear();
}

std::uint32_t contextTextures::NameOf(texture& t) {
    for (const textureGlNames::entry& e : t.glNames.entries)
        if (e.context.lock() == released_) return e.name;
    GLuint name = 0;
    glGenTextures(1, &name);
    t.glNames.entries.push_back({released_, name});
    return name;
}

void SetTextureDirectory(const std::string& directory) { SetTextureFolder(directory); }

const std::string& TextureDirectory() { return TextureFolder(); }

std::string BuiltinTextureName(int i) {
    if (i < 0 || i >= kBuiltinTextureCount) return "";
    return TextureFolder() + kBuiltinFiles[i];
}

std::unique_ptr<texture> TextureFromFile(const std::string& path) {
    if (!FileExists(path)) {
        Message("File named " + path + " does not exist!");
        return nullptr;
    }
    auto t = std::make_unique<texture>();
    t->name = path;
    if (!LoadPixels(*t, path)) return nullptr;
    return t;
}

std::unique_ptr<texture> BuiltinTexture(builtinTextures& table, int i) {
    if (i < 0 || i >= kBuiltinTextureCount) return nullptr;
    if (pixelShare share = LoadedPixels(table, i)) {
        auto t = std::make_unique<texture>();
        t->name = BuiltinTextureName(i);
        t->width = t->height = kBuiltinSide;
        t->byteSize = kBuiltinSide * kBuiltinSide * 3;
        t->pixels = share;
        return t;
    }
    std::unique_ptr<texture> t = TextureFromFile(BuiltinTextureName(i));
    if (!t) {
        Message("Unable to create new texture instance!");
        return nullptr;
    }
    table.entries[i] = {t->name, t->pixels};
    return t;
}

// The stored name is kept as it was written ("res\checker.bmp" for the program's own textures);
// the file it names here, in this program's texture folder for those, is found by
// LocalTexturePath.
bool RestoreTexturePixels(const builtinTextures& table, texture& t) {
    const std::string path = LocalTexturePath(t.name);
    for (int i = 0; i < kBuiltinTextureCount; ++i) {
        pixelShare share = LoadedPixels(table, i);
        if (share && path == BuiltinTextureName(i)) {
            t.pixels = std::move(share);
            return true;
        }
    }
    if (!FileExists(path)) {
        Message("File named " + path + " does not exist!");
        return false;
    }
    // The stored fields are kept; only the pixels come from the file.
    std::optional<bitmap> b = ReadBmp(path);
    if (!b) return false;
    t.pixels = std::make_shared<std::vector<std::uint8_t>>(std::move(b->pixels));
    return true;
}

void InstallTexturePixelRestorer(world& w, const builtinTextures& table) {
    w.readers.texturePixels = [&table](texture& t) { return RestoreTexturePixels(table, t); };
}

void DisableTexturingGL() {
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
}

bool BindTexture(texture& t, contextTextures& context) {
    context.DeleteReleased();
    if (!PixelsCover(t)) {
        DisableTexturingGL();
        return false;
    }
    t.glName = context.NameOf(t);
    const GLenum target = t.height < 2 ? GL_TEXTURE_1D : GL_TEXTURE_2D;
    glDisable(target == GL_TEXTURE_1D ? GL_TEXTURE_2D : GL_TEXTURE_1D);
    glEnable(target);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, t.envMode);
    glBindTexture(target, t.glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, t.wrapS);
    if (target == GL_TEXTURE_2D) glTexParameteri(target, GL_TEXTURE_WRAP_T, t.wrapT);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, t.magFilter);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, t.minFilter);
    if (target == GL_TEXTURE_1D)
        glTexImage1D(target, t.level, t.internalFormat, t.width, t.border, t.format, t.type,
                     t.pixels->data());
    else
        glTexImage2D(target, t.level, t.internalFormat, t.width, t.height, t.border, t.format,
                     t.type, t.pixels->data());
    return true;
}

}  // namespace tarn
