/*
 * Loads the teapot's control points and the point numbers of its patches from two text files into
 * vectors. ReadTeapotData finds each file through TeapotFilePath, opens it and passes the stream
 * to the reader for its format. A directory given to SetTeapotDataDirectory has to be set before
 * that, as the path is worked out anew on each call.
 */
#include "files/teapot_data.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/data_lines.h"
#include "files/number_parse.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr std::size_t kTeapotLineLimit = 100;

std::string& DataDirectory() {
    static std::string dir = "data/";
    return dir;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Closes a file read to its end; a failing close gives the alert.
void CloseRead(std::ifstream& in, const char* name) {
    // Reading up to the end can leave the end or fail bits set, and close does not clear them;
    // without this the test below could alert although the close went well.
    in.clear();
    in.close();
    if (!in) Message(std::string("Unable to close file ") + name);
}

}  // namespace

std::string TeapotFilePath(const char* name) {
    if (IsFile(name)) return name;
    const std::string beside = DataDirectory() + name;
    if (IsFile(beside)) return beside;
    return name;
}

void SetTeapotDataDirectory(const std::string& dir) { DataDirectory() = dir; }

bool ReadTeapotPoints(std::istream& in, std::vector<point3>& points) {
    dataLines lines(in, kTeapotLineLimit);
    points.clear();
    std::string line;
    for (int i = 0; i < kTeapotPoints; ++i) {
        if (!lines.ReadLine(line)) {
            SetStatusMessage("Bad data in teapot point data file!");
            return false;
        }
        float v[3];
        if (ParseFloats(line, 3, v) != 3) {
            SetStatusMessage("Invalid point in teapot data file!");
            return false;
        }
        points.push_back({v[0], v[1], v[2]});
    }
    return true;
}

bool ReadTeapotPatches(std::istream& in, std::vector<teapotPatch>& patches) {
    dataLines lines(in, kTeapotLineLimit);
    patches.clear();
    std::string line;
    for (int i = 0; i < kTeapotPatches; ++i) {
        if (!lines.ReadLine(line)) {
            SetStatusMessage("Bad data in teapot index data file!");
            return false;
        }
        teapotPatch patch;
        bool inRange = ParseInts(line, 16, patch.data()) == 16;
        // PatchSurface later uses number - 1 as an index into the points, so 1 and 306 pass while
        // 0 or 307 rejects the patch. A line without sixteen numbers has already made inRange
        // false.
        for (int number : patch) inRange = inRange && number >= 1 && number <= kTeapotPoints;
        if (!inRange) {
            SetStatusMessage("Invalid indices in teapot index data file!");
            return false;
        }
        patches.push_back(patch);
    }
    return true;
}

bool ReadTeapotData(std::vector<point3>& points, std::vector<teapotPatch>& patches) {
    for (const char* name : {kTeapotPointFile, kTeapotIndexFile}) {
        std::ifstream in(TeapotFilePath(name));
        if (!in) {
            SetStatusMessage(std::string("Could not open ") + name + "!");
            return false;
        }
        // Compares the pointers, not the text, which works because the loop takes its names from
        // these same constants.
        const bool ok = name == kTeapotPointFile ? ReadTeapotPoints(in, points)
                                                 : ReadTeapotPatches(in, patches);
        if (!ok) return false;
        CloseRead(in, name);
    }
    return true;
}

}  // namespace tarn
