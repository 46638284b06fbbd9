// Helpers for the world image record tests: a shape's record as bytes, a record read back
// through a kind's reader (or through the table of record kinds by its code byte), and
// little-endian words read and forged at byte offsets of a record (offset 0 is the kind code byte).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/record_kinds.h"
#include "shapes/record_readers.h"
#include "shapes/shape.h"

namespace tarn::test {

// The record the shape writes, code byte first.
inline std::string Record(const shape& s) {
    std::ostringstream out;
    imageWriter writer(out);
    EXPECT_TRUE(s.WriteIma(writer));
    return out.str();
}

using recordReader = std::function<std::unique_ptr<shape>(imageReader&)>;

// Reads a record after its code byte with the kind's reader; the records nested in it are read
// through readers (none when null).
inline std::unique_ptr<shape> Restore(const std::string& record, const recordReader& read,
                                      const imageRecordReaders* readers = nullptr) {
    std::istringstream in(record.substr(1));
    imageReader r(in);
    r.SetRecordReaders(readers);
    return read(r);
}

// Reads a whole record through the table of record kinds: the code byte, then the reader
// registered for that code (an unregistered code reads as null).
inline std::unique_ptr<shape> ReadCoded(const std::string& bytes) {
    std::istringstream in(bytes);
    imageReader r(in);
    return ReadCodedShapeRecord(r);
}

inline std::int32_t Word(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

inline float Float(const std::string& bytes, std::size_t offset) {
    const std::int32_t w = Word(bytes, offset);
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

inline void PutWord(std::string& bytes, std::size_t offset, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

}  // namespace tarn::test
