#include "shapes/image_io.h"

#include <algorithm>
#include <bit>
#include <istream>
#include <ostream>

namespace tarn {

namespace {

constexpr std::int64_t kTextChunk = 4096;

void PutLe32(std::uint32_t v, unsigned char out[4]) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xffu);
}

std::uint32_t GetLe32(const unsigned char in[4]) {
    std::uint32_t v = 0;
    // Widening before the shift keeps it unsigned; a byte promoted to int would put a top byte of
    // 0x80 or more into the sign bit.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return v;
}

}  // namespace

// --- writer ---

bool imageWriter::StreamBytes(const void* data, std::size_t n) {
    if (!ok_) return false;
    if (n == 0) return true;
    // Straight to the stream's buffer: an image is millions of small fields, and the stream's
    // own write costs a sentry each. A short write fails the stream as write would.
    std::streambuf* buffer = out_->good() ? out_->rdbuf() : nullptr;
    const auto count = static_cast<std::streamsize>(n);
    if (buffer == nullptr || buffer->sputn(static_cast<const char*>(data), count) != count)
        out_->setstate(std::ios::badbit);
    // Taken from the stream, so a stream that had already failed before this call fails the writer
    // too.
    ok_ = static_cast<bool>(*out_);
    return ok_;
}

bool imageWriter::U8(std::uint8_t v) { return Bytes(&v, 1); }

bool imageWriter::Bool(bool v) { return U8(v ? 1 : 0); }

bool imageWriter::U32(std::uint32_t v) {
    unsigned char b[4];
    PutLe32(v, b);
    return Bytes(b, 4);
}

bool imageWriter::I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }

bool imageWriter::F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }

bool imageWriter::Floats(int n, const float* v) {
    for (int i = 0; i < n; ++i) F32(v[i]);
    return ok_;
}

// For n = 100 this writes 64 and then 36 zeros; n ends at -28, which stops the loop.
bool imageWriter::Zeros(int n) {
    static constexpr char kZeros[64] = {};
    for (; n > 0; n -= static_cast<int>(sizeof kZeros))
        Bytes(kZeros, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof kZeros));
    return ok_;
}

bool imageWriter::Text(const std::string* text) {
    if (text == nullptr) return I32(-1);
    if (text->size() > static_cast<std::size_t>(kMaxImageTextLength)) ok_ = false;
    I32(static_cast<std::int32_t>(text->size()));
    Bytes(text->data(), text->size());
    return U8(0);
}

// --- reader ---

imageReader::imageReader(std::istream& in) : in_(&in) {
    const std::streampos here = in_->tellg();
    if (here == std::streampos(-1)) {
        in_->clear();
        return;
    }
    // Measures the rest of the input by seeking to its end and back; remaining_ keeps its initial
    // -1 if that fails.
    in_->seekg(0, std::ios::end);
    const std::streampos end = in_->tellg();
    in_->seekg(here);
    if (!*in_ || end == std::streampos(-1)) {
        // seekg does nothing on a failed stream, so the state is cleared first.
        in_->clear();
        in_->seekg(here);
        return;
    }
    remaining_ = static_cast<std::int64_t>(end - here);
}

bool imageReader::StreamBytes(void* data, std::size_t n) {
    if (!ok_) return false;
    if (n == 0) return true;
    if (remaining_ >= 0 && static_cast<std::int64_t>(n) > remaining_) {
        ok_ = false;
        return false;
    }
    in_->read(static_cast<char*>(data), static_cast<std::streamsize>(n));
    if (in_->gcount() != static_cast<std::streamsize>(n)) {
        ok_ = false;
        return false;
    }
    if (remaining_ >= 0) remaining_ -= static_cast<std::int64_t>(n);
    return true;
}

bool imageReader::U8(std::uint8_t& v) { return Bytes(&v, 1); }

bool imageReader::Bool(bool& v) {
    std::uint8_t b = 0;
    if (!U8(b)) return false;
    v = b != 0;
    return true;
}

bool imageReader::U32(std::uint32_t& v) {
    unsigned char b[4];
    if (!Bytes(b, 4)) return false;
    v = GetLe32(b);
    return true;
}

bool imageReader::I32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool imageReader::F32(float& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
}

bool imageReader::Floats(int n, float* v) {
    for (int i = 0; i < n; ++i) F32(v[i]);
    return ok_;
}

// Reads and discards instead of seeking, so Bytes keeps remaining_ right and notices short input:
// 300 bytes go as 256 and then 44.
bool imageReader::Skip(std::int64_t n) {
    char buffer[256];
    while (ok_ && n > 0) {
        const std::int64_t step = std::min<std::int64_t>(n, sizeof buffer);
        Bytes(buffer, static_cast<std::size_t>(step));
        n -= step;
    }
    return ok_;
}

bool imageReader::Link(bool& set) {
    std::uint32_t v = 0;
    if (!U32(v)) return false;
    set = v != 0;
    return true;
}

bool imageReader::CanHold(std::int64_t count, std::int64_t elementSize) const {
    if (count < 0 || elementSize < 0) return false;
    if (remaining_ < 0) return true;
    // Dividing avoids the overflow a product could have: with 10 bytes left and elements of 4, 10
    // / 4 = 2, so two fit and three do not.
    return elementSize == 0 || count <= remaining_ / elementSize;
}

bool imageReader::CanAllocate(std::int64_t count, std::int64_t elementSize) const {
    return CanHold(count, elementSize) &&
           (elementSize == 0 || count <= kMaxImageArrayBytes / elementSize);
}

bool imageReader::ReadChunked(std::int64_t n, std::string& text) {
    while (ok_ && n > 0) {
        const std::int64_t step = std::min(n, kTextChunk);
        const std::size_t old = text.size();
        text.resize(old + static_cast<std::size_t>(step));
        Bytes(text.data() + old, static_cast<std::size_t>(step));
        n -= step;
    }
    return ok_;
}

bool imageReader::Text(std::optional<std::string>& text) {
    std::int32_t length = 0;
    if (!I32(length)) return false;
    if (length == -1) {
        text.reset();
        return true;
    }
    // The characters and the terminating zero byte must all be there.
    if (length < -1 || length > kMaxImageTextLength ||
        !CanHold(static_cast<std::int64_t>(length) + 1, 1)) {
        ok_ = false;
        return false;
    }
    std::string read;
    std::uint8_t terminator = 0;
    if (!ReadChunked(length, read) || !U8(terminator)) return false;
    text = std::move(read);
    return true;
}

}  // namespace tarn
