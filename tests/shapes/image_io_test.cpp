// Text records and bounded reading of world image fields.
#include "shapes/image_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace tarn {
namespace {

std::string Le32(std::int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
    return s;
}

struct textCase {
    const char* name;
    std::string input;
    bool ok;
    std::optional<std::string> text;
};

TEST(TextRecord, ReadsAndRefuses) {
    const textCase cases[] = {
        {"no text", Le32(-1), true, std::nullopt},
        {"empty text", Le32(0) + std::string(1, '\0'), true, std::string()},
        {"three characters", Le32(3) + std::string("abc\0", 4), true, std::string("abc")},
        {"length below -1", Le32(-2) + "abc", false, std::string("untouched")},
        {"length beyond the input", Le32(1000000000) + std::string("abc\0", 4), false,
         std::string("untouched")},
        {"no terminating zero", Le32(3) + "abc", false, std::string("untouched")},
        {"longest text", Le32(kMaxImageTextLength) + std::string(kMaxImageTextLength + 1, '\0'),
         true, std::string(kMaxImageTextLength, '\0')},
        {"longer than any text written, though present",
         Le32(kMaxImageTextLength + 1) + std::string(kMaxImageTextLength + 2, '\0'), false,
         std::string("untouched")},
    };
    for (const textCase& c : cases) {
        std::istringstream in(c.input);
        imageReader reader(in);
        std::optional<std::string> text = "untouched";
        EXPECT_EQ(reader.Text(text), c.ok) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        if (!c.ok) {
            // Refused on its length: nothing after the length word was consumed or kept.
            EXPECT_FALSE(reader.Ok()) << c.name;
        }
    }
}

TEST(TextRecord, WriterRefusesWhatTheReaderWould) {
    std::string bytes;
    imageWriter longest(bytes);
    EXPECT_TRUE(longest.Text(std::string(kMaxImageTextLength, 'a')));
    EXPECT_EQ(bytes.size(), 4u + kMaxImageTextLength + 1);
    std::string more;
    imageWriter tooLong(more);
    EXPECT_FALSE(tooLong.Text(std::string(kMaxImageTextLength + 1, 'a')));
    EXPECT_FALSE(tooLong.Ok());
}

// A stream that claims to hold size bytes, as a sparse file does, without holding any.
class claimingBuffer : public std::streambuf {
public:
    explicit claimingBuffer(std::int64_t size) : size_(size) {}

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        at_ = dir == std::ios_base::beg ? off : dir == std::ios_base::end ? size_ + off : at_ + off;
        return pos_type(at_);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        at_ = static_cast<std::int64_t>(pos);
        return pos;
    }

private:
    std::int64_t size_;
    std::int64_t at_ = 0;
};

// Arrays are held to what is left of the input and, whatever a sparse file claims to hold, to
// the most bytes one array of a shape takes.
TEST(ImageFields, ArraysAreBoundedByTheInputAndByMemory) {
    struct allocateCase {
        const char* name;
        std::int64_t remaining;
        std::int64_t count;
        std::int64_t size;
        bool holds;
        bool allocates;
    };
    constexpr std::int64_t kSparse = std::int64_t{25} << 30;  // a sparse file of 25 GB
    const allocateCase cases[] = {
        {"what is left", 120, 10, 12, true, true},
        {"one more than is left", 120, 11, 12, false, false},
        {"negative count", kSparse, -1, 12, false, false},
        {"the largest array: 64 MB", kSparse, (64 << 20) / 12, 12, true, true},
        {"one point more", kSparse, (64 << 20) / 12 + 1, 12, true, false},
        {"10^8 points", kSparse, 100'000'000, 12, true, false},
        {"2 * 10^9 points", kSparse, 2'000'000'000, 12, true, false},
    };
    for (const allocateCase& c : cases) {
        SCOPED_TRACE(c.name);
        claimingBuffer buffer(c.remaining);
        std::istream in(&buffer);
        const imageReader reader(in);
        ASSERT_EQ(reader.Remaining(), c.remaining);
        EXPECT_EQ(reader.CanHold(c.count, c.size), c.holds);
        EXPECT_EQ(reader.CanAllocate(c.count, c.size), c.allocates);
    }
}

TEST(TextRecord, RefusalConsumesNothingBeyondTheLength) {
    std::istringstream in(Le32(1 << 30) + "abc");
    imageReader reader(in);
    std::optional<std::string> text;
    EXPECT_FALSE(reader.Text(text));
    EXPECT_EQ(reader.Remaining(), 3);
    EXPECT_EQ(in.tellg(), 4);
}

// A stream that cannot tell its size or seek.
class forwardOnlyBuffer : public std::streambuf {
public:
    explicit forwardOnlyBuffer(std::string data) : data_(std::move(data)) {
        setg(data_.data(), data_.data(), data_.data() + data_.size());
    }

private:
    std::string data_;
};

TEST(TextRecord, UnknownSizeStreamFailsOnAForgedLength) {
    forwardOnlyBuffer buffer(Le32(0x7fffffff) + "abc");
    std::istream in(&buffer);
    imageReader reader(in);
    EXPECT_EQ(reader.Remaining(), -1);
    std::optional<std::string> text;
    EXPECT_FALSE(reader.Text(text));
    EXPECT_FALSE(text.has_value());
}

// Both targets of the writer, a stream and a text in memory, give the same bytes: the fields,
// a run of zeros longer than one block of them, and a text record.
TEST(ImageFields, StreamAndTextTargetsWriteTheSameBytes) {
    const auto writeFields = [](imageWriter& w) {
        w.I32(-2);
        w.U8(7);
        w.Zeros(70);
        const std::string text = "ab";
        return w.Text(&text);
    };
    const std::string expected = std::string("\xfe\xff\xff\xff\x07", 5) + std::string(70, '\0') +
                                 std::string(
                                     "\x02\x00\x00\x00"
                                     "ab\x00",
                                     7);
    std::ostringstream stream;
    imageWriter toStream(stream);
    EXPECT_TRUE(writeFields(toStream));
    EXPECT_EQ(stream.str(), expected);
    std::string text;
    imageWriter toText(text);
    EXPECT_TRUE(writeFields(toText));
    EXPECT_EQ(text, expected);
}

// A reader over bytes in memory reads what a stream reader reads, knows what is left, and
// fails for good at the end of the bytes, an empty view included.
TEST(ImageFields, MemoryReaderReadsAsTheStreamReaderAndStopsAtTheEnd) {
    const std::string bytes = std::string("\xfe\xff\xff\xff", 4) + Le32(2) + "ab" +
                              std::string(1, '\0') + std::string("\x07", 1);
    std::istringstream stream(bytes);
    imageReader fromStream(stream);
    imageReader fromMemory{std::string_view(bytes)};
    for (imageReader* r : {&fromStream, &fromMemory}) {
        EXPECT_EQ(r->Remaining(), 12);
        std::int32_t i = 0;
        std::optional<std::string> text;
        std::uint8_t last = 0, past = 9;
        EXPECT_TRUE(r->I32(i) && r->Text(text) && r->U8(last));
        EXPECT_EQ(i, -2);
        EXPECT_EQ(text, std::optional<std::string>("ab"));
        EXPECT_EQ(last, 7);
        EXPECT_EQ(r->Remaining(), 0);
        EXPECT_FALSE(r->U8(past));
        EXPECT_EQ(past, 9);
        EXPECT_FALSE(r->Ok());
    }
    imageReader empty{std::string_view()};
    std::uint8_t b = 0;
    EXPECT_FALSE(empty.U8(b));
    const std::string forgedBytes = Le32(1000) + "abc";
    imageReader forged{std::string_view(forgedBytes)};
    std::optional<std::string> text;
    EXPECT_FALSE(forged.Text(text));
    EXPECT_FALSE(text.has_value());
}

TEST(ImageFields, LittleEndianRoundTripAndStickyFailure) {
    std::ostringstream out;
    imageWriter writer(out);
    writer.I32(-2);
    writer.F32(1.0f);
    writer.Link(true);
    EXPECT_TRUE(writer.Text(nullptr));
    EXPECT_EQ(out.str(),
              std::string("\xfe\xff\xff\xff\x00\x00\x80\x3f\x01\x00\x00\x00\xff\xff\xff\xff", 16));

    std::istringstream in(out.str());
    imageReader reader(in);
    std::int32_t i = 0;
    float f = 0;
    bool link = false;
    EXPECT_TRUE(reader.I32(i) && reader.F32(f) && reader.Link(link));
    EXPECT_EQ(i, -2);
    EXPECT_EQ(f, 1.0f);
    EXPECT_TRUE(link);
    EXPECT_TRUE(reader.CanHold(1, 4));
    EXPECT_FALSE(reader.CanHold(2, 4));
    EXPECT_FALSE(reader.CanHold(-1, 4));
    EXPECT_FALSE(reader.Skip(5));
    // Once failed, even a field that is there is not read.
    EXPECT_FALSE(reader.I32(i));
    EXPECT_EQ(i, -2);
}

}  // namespace
}  // namespace tarn
