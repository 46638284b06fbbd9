// What the records of a world image need from the layers above to be read: the reader of the
// motion records nested in shape records (the animation layer's) and the restorer of a
// texture's pixels (the renderer's). Each world holds its own (world::readers), installed by
// the session that shows it; the world image reader lends them to its imageReader
// (imageReader::SetRecordReaders), so two worlds read their images each with its own.
#pragma once

#include <functional>
#include <memory>

namespace tarn {

class imageReader;
class motion;
class texture;

// Reads the rest of a motion record whose code byte has been read; null on failure (after its
// own message). The animation layer's reader (InstallMotionRecords).
using motionReader = std::function<std::unique_ptr<motion>(int code, imageReader& in)>;
// Gives a restored texture its pixel data (the built-in table's share, or the bitmap file of
// its name); false when the texture cannot get pixels, which fails the restore of its shape.
// The renderer's restorer (InstallTexturePixelRestorer).
using texturePixelRestorer = std::function<bool(texture&)>;

// Without a motion reader every motion record is refused with
// "Unknown motion code in Restore!", so a shape with a stored motion fails to restore instead
// of being misread; without a pixel restorer a restored texture keeps no pixel data and the
// restore succeeds.
struct imageRecordReaders {
    motionReader motions;
    texturePixelRestorer texturePixels;
};

}  // namespace tarn
