// Little-endian field writer and reader for world images.
//
// Every record of a world image is written and read field by field through these two classes:
// bytes, 32-bit integers and floats in little-endian order, runs of zero bytes for reserved
// places, and text records (a signed 32-bit length, -1 for no text, then the characters and a
// terminating zero byte). Both classes remember the first failure: once a field fails, every
// later call fails too, so a record can be written or read as a chain of calls and checked once.
//
// The reader knows how many bytes are left when its stream can tell its size (files and string
// streams can). It refuses a text or array whose length cannot fit in what is left before
// allocating anything; on a stream of unknown size a text is read in bounded chunks, so a forged
// length never allocates more than the bytes actually present. What is left is no bound on a
// sparse file, which claims gigabytes it never wrote: texts and arrays are also held to the most
// the program itself writes (kMaxImageTextLength, kMaxImageArrayBytes), on both sides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "shapes/resolution_bounds.h"

namespace tarn {

// The longest text record the program writes or reads: names and labels typed in a prompt or
// read from a shape file's 80-character lines, descriptions, texture paths. A prompt's input
// line holds at most 32 767 characters, so no name typed in the window comes near it.
inline constexpr std::int32_t kMaxImageTextLength = 1 << 20;
// The most bytes one array of a shape record may take: the largest body a shape has
// (kMaxShapeBytes, the bound behind the resolutions).
inline constexpr std::int64_t kMaxImageArrayBytes = kMaxShapeBytes;

class imageReader;
struct imageRecordReaders;

class imageWriter {
public:
    explicit imageWriter(std::ostream& out) : out_(&out) {}
    // Appends to text, which holds every field written so far at any time. Saving a world into
    // memory goes this way: a field costs an append instead of a stream buffer's call.
    explicit imageWriter(std::string& text) : text_(&text) {}

    // Each call returns whether every write so far succeeded.
    bool U8(std::uint8_t v);
    bool Bool(bool v);  // one byte, 0 or 1
    bool I32(std::int32_t v);
    bool U32(std::uint32_t v);
    bool F32(float v);
    bool Floats(int n, const float* v);
    bool Zeros(int n);
    // A reference field whose only meaning is its nullness: 1 when set, 0 when null.
    bool Link(bool set) { return U32(set ? 1u : 0u); }
    // Text record: null writes the length -1 and nothing else. A text longer than
    // kMaxImageTextLength fails: the reader would refuse it.
    bool Text(const std::string* text);
    bool Text(const std::optional<std::string>& text) { return Text(text ? &*text : nullptr); }
    bool Bytes(const void* data, std::size_t n) {
        if (text_ == nullptr) return StreamBytes(data, n);
        if (ok_) text_->append(static_cast<const char*>(data), n);
        return ok_;
    }

    bool Ok() const { return ok_; }
    // Fails the writing, as a failed write does: for a value the reader would refuse.
    bool Refuse() {
        ok_ = false;
        return false;
    }

private:
    bool StreamBytes(const void* data, std::size_t n);

    std::ostream* out_ = nullptr;
    std::string* text_ = nullptr;
    bool ok_ = true;
};

class imageReader {
public:
    explicit imageReader(std::istream& in);
    // Reads from bytes, which must outlive the reader: restoring a world from memory goes this
    // way, a field a copy out of the bytes instead of a stream's read.
    explicit imageReader(std::string_view bytes)
        : bytes_(bytes.data()), remaining_(static_cast<std::int64_t>(bytes.size())) {}

    // Each call returns false, leaving its output unchanged, once anything has failed.
    bool U8(std::uint8_t& v);
    bool Bool(bool& v);  // any non-zero byte is true
    bool I32(std::int32_t& v);
    bool U32(std::uint32_t& v);
    bool F32(float& v);
    bool Floats(int n, float* v);
    bool Skip(std::int64_t n);
    // A reference field: true in set when its stored value is non-zero.
    bool Link(bool& set);
    // Text record: length -1 gives no text; a length below -1, one above kMaxImageTextLength
    // or one longer than the rest of the input fails without allocating.
    bool Text(std::optional<std::string>& text);
    bool Bytes(void* data, std::size_t n) {
        if (in_ != nullptr) return StreamBytes(data, n);
        if (!ok_ || static_cast<std::int64_t>(n) > remaining_) {
            ok_ = false;
            return false;
        }
        if (n == 0) return true;
        std::memcpy(data, bytes_, n);
        bytes_ += n;
        remaining_ -= static_cast<std::int64_t>(n);
        return true;
    }

    // Whether count elements of elementSize bytes can still follow (count >= 0 and, when the
    // size of the input is known, not more than is left). Use it before allocating an array.
    bool CanHold(std::int64_t count, std::int64_t elementSize) const;
    // CanHold, and the array within kMaxImageArrayBytes. Use it before allocating an array of a
    // shape record.
    bool CanAllocate(std::int64_t count, std::int64_t elementSize) const;

    bool Ok() const { return ok_; }
    void Fail() { ok_ = false; }
    // Bytes left in the input, or -1 when the stream cannot tell.
    std::int64_t Remaining() const { return remaining_; }

    // The readers of the records nested in shape records (motions, texture pixels); null
    // until set: none. They must outlive the reading.
    void SetRecordReaders(const imageRecordReaders* readers) { readers_ = readers; }
    const imageRecordReaders* RecordReaders() const { return readers_; }
    // The motions being read inside one another from this input (a path's curve carrying a
    // motion of its own); the motion reader counts them to bound the depth.
    int& NestedMotions() { return nestedMotions_; }

private:
    bool StreamBytes(void* data, std::size_t n);
    bool ReadChunked(std::int64_t n, std::string& text);

    std::istream* in_ = nullptr;
    const char* bytes_ = nullptr;  // the next byte, when reading from memory
    bool ok_ = true;
    std::int64_t remaining_ = -1;
    const imageRecordReaders* readers_ = nullptr;
    int nestedMotions_ = 0;
};

}  // namespace tarn
