// An input stream over bytes that cannot seek or tell its position, as a pipe would be: the
// readers then do not know how much input is left.
#pragma once

#include <istream>
#include <streambuf>
#include <string>

namespace tarn::test {

class unseekableBuffer : public std::streambuf {
public:
    explicit unseekableBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        char* begin = bytes_.data();
        setg(begin, begin, begin + bytes_.size());
    }
    // seekoff and seekpos keep the base class's answer: failure.

private:
    std::string bytes_;
};

class unseekableStream : public std::istream {
public:
    explicit unseekableStream(std::string bytes)
        : std::istream(nullptr), buffer_(std::move(bytes)) {
        rdbuf(&buffer_);
    }

private:
    unseekableBuffer buffer_;
};

}  // namespace tarn::test
