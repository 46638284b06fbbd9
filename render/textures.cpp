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

// The pixels of the built-in entries; their folder is the texture folder (shapes/texture_path).
struct builtinTable {
    pixelShare pixels[kBuiltinTextureCount];
};

builtinTable& Table() {
    static builtinTable table;
    return table;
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

// Names given back by textures that went, with the context they belong to. Never destroyed:
// textures may still go while the program's statics are torn down.
struct releasedName {
    const void* context;
    GLuint name;
};

std::vector<releasedName>& ReleasedNames() {
    static auto* names = new std::vector<releasedName>;
    return *names;
}

// The releaser given with every name this renderer makes.
void ReleaseName(const void* context, std::uint32_t name) {
    ReleasedNames().push_back({context, name});
}

// Deletes the released names of the current context.
void DeleteReleasedNames(const void* context) {
    std::vector<releasedName>& names = ReleasedNames();
    std::erase_if(names, [context](const releasedName& r) {
        if (r.context != context) return false;
        glDeleteTextures(1, &r.name);
        return true;
    });
}

// The texture's name in the current context, made on its first bind there.
GLuint NameIn(texture& t, const void* context) {
    for (const textureGlNames::entry& e : t.glNames.entries)
        if (e.context == context) return e.name;
    GLuint name = 0;
    glGenTextures(1, &name);
    t.glNames.entries.push_back({context, name, ReleaseName});
    return name;
}

}  // namespace

void SetTextureDirectory(const std::string& directory) {
    Table() = builtinTable{};
    SetTextureFolder(directory);
}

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

std::unique_ptr<texture> BuiltinTexture(int i) {
    if (i < 0 || i >= kBuiltinTextureCount) return nullptr;
    pixelShare& share = Table().pixels[i];
    if (share) {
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
    share = t->pixels;
    return t;
}

// The stored name is kept as it was written ("res\checker.bmp" for the program's own textures);
// the file it names here, in this program's texture folder for those, is found by
// LocalTexturePath.
bool RestoreTexturePixels(texture& t) {
    const std::string path = LocalTexturePath(t.name);
    for (int i = 0; i < kBuiltinTextureCount; ++i) {
        if (path == BuiltinTextureName(i) && Table().pixels[i]) {
            t.pixels = Table().pixels[i];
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

void InstallTexturePixelRestorer(world& w) { w.readers.texturePixels = RestoreTexturePixels; }

void DisableTexturingGL() {
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
}

bool BindTexture(texture& t, const void* context) {
    DeleteReleasedNames(context);
    if (!PixelsCover(t)) {
        DisableTexturingGL();
        return false;
    }
    t.glName = NameIn(t, context);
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
