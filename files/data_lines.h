// The lines of a text data file, read one by one with a length limit.
//
// A line ends at a line feed (a carriage return before it is dropped, so files written on any
// system read alike) and holds at most `limit` characters; a longer line puts the reader into
// the failed state, in which no later line can be read. A line is cut at its first zero byte,
// as a character buffer would hold it. Nothing is read ahead: a line longer than the limit is
// left behind as soon as it passes the limit.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace tarn {

class dataLines {
public:
    explicit dataLines(std::istream& in, std::size_t limit = 80) : in_(in), limit_(limit) {}

    // The next line as it stands; false at the end of the file, on a stream error and on a
    // line longer than the limit (the reader then stays failed).
    bool ReadLine(std::string& line);
    // The next line that is not a comment (";" first); false as ReadLine and on an empty line,
    // which ends the data.
    bool ReadDataLine(std::string& line);

    // A line was too long or the stream failed: the failure is not the end of the data.
    bool Failed() const { return failed_; }

private:
    std::istream& in_;
    std::size_t limit_;
    bool failed_ = false;
    bool ended_ = false;
};

}  // namespace tarn
