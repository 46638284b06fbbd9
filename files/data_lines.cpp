/*
 * Takes characters straight from the stream buffer and keeps its own end and failure flags; once
 * either is set, later calls return false.
 */
#include "files/data_lines.h"

#include <istream>

namespace tarn {

bool dataLines::ReadLine(std::string& line) {
    line.clear();
    if (failed_ || ended_) return false;
    std::streambuf* buffer = in_.rdbuf();
    if (!buffer) {
        failed_ = true;
        return false;
    }
    bool any = false;
    for (;;) {
        int c;
        try {
            c = buffer->sbumpc();
        } catch (...) {
            failed_ = true;
            return false;
        }
        if (c == std::char_traits<char>::eof()) {
            ended_ = true;
            // A last line without a line feed is still returned; the next call then reports the
            // end.
            if (!any) return false;
            break;
        }
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
        // One more character than the limit may still be the carriage return of the line end.
        if (line.size() > limit_ + 1) {
            failed_ = true;
            return false;
        }
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // With a limit of 80, 80 characters and a carriage return make 81, pass the loop and drop to
    // 80; 81 other characters are refused here.
    if (line.size() > limit_) {
        failed_ = true;
        return false;
    }
    if (const std::size_t zero = line.find('\0'); zero != std::string::npos) line.resize(zero);
    return true;
}

bool dataLines::ReadDataLine(std::string& line) {
    while (ReadLine(line)) {
        if (line.empty()) return false;
        if (line[0] != ';') return true;
    }
    return false;
}

}  // namespace tarn
