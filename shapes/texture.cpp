#include "shapes/texture.h"

#include <optional>
#include <utility>

#include "shapes/image_io.h"
#include "shapes/record_readers.h"
#include "shapes/texture_path.h"

namespace tarn {

namespace {

void ReadTextureFields(imageReader& in, texture& t) {
    // Both reference words are read only to keep the place in the record; their values are
    // dropped.
    bool unused = false;
    in.Skip(4);       // type tag
    in.Link(unused);  // name reference
    in.I32(t.width);
    in.I32(t.height);
    in.I32(t.byteSize);
    in.Link(unused);  // pixel data reference
    in.I32(t.ownsPixels);
    in.I32(t.level);
    in.I32(t.internalFormat);
    in.I32(t.border);
    in.I32(t.format);
    in.I32(t.type);
    in.U32(t.glName);
    in.I32(t.envMode);
    in.I32(t.wrapS);
    in.I32(t.wrapT);
    in.I32(t.magFilter);
    in.I32(t.minFilter);
}

}  // namespace

void textureGlNames::Release() {
    for (const entry& e : entries)
        if (std::shared_ptr<releasedTextureNames> bin = e.context.lock())
            bin->names.push_back(e.name);
    entries.clear();
}

std::unique_ptr<texture> texture::Copy() const {
    auto copy = std::make_unique<texture>(*this);
    // The copy constructor has only shared the pixel pointer, so an owner needs its own buffer or
    // edits would show in both textures.
    if (ownsPixels != 0 && pixels)
        copy->pixels = std::make_shared<std::vector<std::uint8_t>>(*pixels);
    return copy;
}

bool WriteTextureRecord(imageWriter& out, const texture& t) {
    out.U32(0);      // type tag
    out.Link(true);  // name reference: the name record always follows
    out.I32(t.width);
    out.I32(t.height);
    out.I32(t.byteSize);
    out.Link(t.pixels != nullptr);
    out.I32(t.ownsPixels);
    out.I32(t.level);
    out.I32(t.internalFormat);
    out.I32(t.border);
    out.I32(t.format);
    out.I32(t.type);
    // A GL name means nothing outside the context that made it, and it changes with the view
    // that drew last: the word is written as no name, so drawing never changes an image.
    out.U32(0);
    out.I32(t.envMode);
    out.I32(t.wrapS);
    out.I32(t.wrapT);
    out.I32(t.magFilter);
    out.I32(t.minFilter);
    // The program's own textures by the name every program resolves against its own folder.
    const std::string stored = StoredTextureName(t.name);
    return out.Text(&stored);
}

std::unique_ptr<texture> ReadTextureRecord(imageReader& in) {
    auto t = std::make_unique<texture>();
    ReadTextureFields(in, *t);
    std::optional<std::string> name;
    if (!in.Text(name)) return nullptr;
    t->name = name.value_or(std::string());
    t->pixels.reset();
    const imageRecordReaders* readers = in.RecordReaders();
    if (readers != nullptr && readers->texturePixels && !readers->texturePixels(*t)) return nullptr;
    return t;
}

}  // namespace tarn
