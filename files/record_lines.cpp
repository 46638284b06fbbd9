/*
 * Reads lines of numbers for shape records and puts the caller's text on the status line when
 * something is missing or too short. The functions share one way of reading: Line fetches the next
 * data line, and the number parser takes it apart. A false result means the message has already
 * been shown, so the caller just gives up.
 */
#include "files/record_lines.h"

#include "files/number_parse.h"
#include "shell/dialogue/dialogue.h"

namespace tarn::records {

bool Line(dataLines& lines, std::string& line, const char* missing) {
    if (lines.ReadDataLine(line)) return true;
    SetStatusMessage(missing);
    return false;
}

bool FloatsLine(dataLines& lines, int n, float* out, const char* missing, const char* invalid) {
    std::string line;
    if (!Line(lines, line, missing)) return false;
    // Parsing stops after n values and ignores what follows them. For n = 3, "1 2" fails with a
    // count of 2.
    if (ParseFloats(line, n, out) == n) return true;
    SetStatusMessage(invalid);
    return false;
}

bool IntsLine(dataLines& lines, int n, int* out, const char* missing, const char* invalid) {
    std::string line;
    if (!Line(lines, line, missing)) return false;
    if (ParseInts(line, n, out) == n) return true;
    SetStatusMessage(invalid);
    return false;
}

bool FloatLine(dataLines& lines, float& out, const char* missing) {
    std::string line;
    if (!Line(lines, line, missing)) return false;
    FirstFloat(line, out);
    return true;
}

bool IntLine(dataLines& lines, int& out, const char* missing) {
    std::string line;
    if (!Line(lines, line, missing)) return false;
    // ParseInts stores nothing for an empty line, so the 0 has to be set beforehand.
    out = 0;
    ParseInts(line, 1, &out);
    return true;
}

bool PointLine(dataLines& lines, point3& p, const char* missing, const char* invalid) {
    // Read into a local array first, so p changes only when all three values are there.
    float v[3];
    if (!FloatsLine(lines, 3, v, missing, invalid)) return false;
    p = {v[0], v[1], v[2]};
    return true;
}

bool PointLines(dataLines& lines, std::int64_t n, std::vector<point3>& out, const char* missing,
                const char* invalid) {
    out.clear();
    for (std::int64_t i = 0; i < n; ++i) {
        point3 p;
        // On failure out keeps the points read so far.
        if (!PointLine(lines, p, missing, invalid)) return false;
        out.push_back(p);
    }
    return true;
}

bool ValueList(dataLines& lines, std::int64_t m, std::vector<float>& out, const char* missing) {
    out.clear();
    std::string line;
    std::size_t pos = 0;
    bool lineLeft = false;  // the current line may still hold values
    // With m = 5, the lines "1 2 3" and "4 5" fill the list in two reads. The loop ends as soon as
    // m is reached, so no further line is taken and values left on the last one are dropped.
    while (static_cast<std::int64_t>(out.size()) < m) {
        float v = 0;
        if (!lineLeft) {
            if (!Line(lines, line, missing)) return false;
            pos = FirstFloat(line, v);
            out.push_back(v);
            lineLeft = true;
            continue;
        }
        bool stored = false;
        pos = NextFloat(line, pos, v, &stored);
        if (stored)
            out.push_back(v);
        else
            lineLeft = false;
    }
    return true;
}

}  // namespace tarn::records
