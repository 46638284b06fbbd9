#include "files/shape_file.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <system_error>

#include "files/data_lines.h"
#include "files/number_parse.h"
#include "files/record_readers.h"
#include "files/shape_kinds.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/choosers.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The shape-file directory: names are looked up in the working directory.
constexpr const char* kShapeFileDir = "";

bool SameFour(const char* keyword, const char* upper) {
    for (int i = 0; i < 4; ++i)
        if (keyword[i] != upper[i]) return false;
    return true;
}

// The head of a record after its keyword: name, colour and frame. False after its message.
struct recordHead {
    std::string name;
    colour hue = kDefaultHue;
    frame matrix;
    bool frameGiven = false;
};

bool ReadHead(dataLines& lines, recordHead& head) {
    if (!lines.ReadDataLine(head.name)) {
        SetStatusMessage("Error reading shape name!");
        return false;
    }
    std::string line;
    if (!lines.ReadDataLine(line)) {
        SetStatusMessage("Error reading shape color!");
        return false;
    }
    int rgb[3];
    if (ParseInts(line, 3, rgb) != 3) {
        SetStatusMessage("Invalid RGB data for shape color!");
        return false;
    }
    head.hue = MakeColour(rgb[0], rgb[1], rgb[2]);
    if (!ReadShapeFrame(lines, head.matrix, head.frameGiven)) {
        SetStatusMessage("Error reading shape frame!");
        return false;
    }
    return true;
}

// Colours, places and adds the shape read under its record's head.
void AddReadShape(world& w, std::unique_ptr<shape> s, const recordHead& head) {
    // AddToWorld is given the pointer itself and may empty it, so colour and frame have to be
    // applied first.
    s->SetTreeHue(head.hue);
    if (head.frameGiven) s->TransformAffixed(head.matrix);
    if (w.AddToWorld(s, head.name) == kAdded)
        SetStatusMessage("Shape named " + head.name + " added to world!");
    else
        SetStatusMessage("Error adding shape named " + head.name + " to world!");
}

}  // namespace

namespace records {

std::unique_ptr<shape> RefuseRecord(dataLines& lines) {
    (void)lines;
    SetStatusMessage("Bad shape code in file!");
    return nullptr;
}

}  // namespace records

std::unique_ptr<shape> ReadShapeData(kindCode code, dataLines& lines) {
    const shapeKind* kind = FindShapeKind(code);
    if (kind == nullptr || kind->readFile == nullptr) return records::RefuseRecord(lines);
    return kind->readFile(lines);
}

bool ShapeCodeOf(std::string_view line, kindCode& code) {
    if (line.size() < 4) return false;
    char upper[4];
    for (int i = 0; i < 4; ++i)
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
    const std::span<const shapeKind> kinds = ShapeKinds();
    for (auto row = kinds.rbegin(); row != kinds.rend(); ++row) {
        if (row->keyword != nullptr && SameFour(row->keyword, upper)) {
            code = row->record.code;
            return true;
        }
    }
    return false;
}

bool ReadShapeFrame(dataLines& lines, frame& matrix, bool& given) {
    std::string line;
    if (!lines.ReadDataLine(line)) return false;
    if (line[0] == '*') {
        given = false;
        return true;
    }
    float rows[12];
    // Twelve numbers fill rows at once. Four are the first row only, and the loop then puts the
    // next two lines at entries 4 to 7 and 8 to 11. A first line of, say, five numbers is refused.
    const int count = ParseFloats(line, 12, rows);
    if (count == 4) {
        for (int row = 1; row < 3; ++row) {
            if (!lines.ReadDataLine(line) || ParseFloats(line, 4, rows + 4 * row) != 4)
                return false;
        }
    } else if (count != 12) {
        return false;
    }
    FrameFromRows(rows, matrix);
    given = true;
    return true;
}

void ReadShapeStream(std::istream& in, const std::string& path, world& w) {
    const refreshBatch oneRefresh(w.Views());
    dataLines lines(in);
    bool allRead = false;
    bool first = true;
    int count = 1;
    std::string line;
    if (!lines.ReadDataLine(line)) {
        // A first line too long to read leaves the file unread, not empty.
        if (!lines.Failed()) SetStatusMessage("File " + path + " was empty!");
    } else {
        for (;;) {
            kindCode code{};
            if (!ShapeCodeOf(line, code)) {
                if (first) {
                    SetStatusMessage("Bad first shape code.  Is this a valid file?");
                } else {
                    Message("Bad shape code for " + std::to_string(count) + "th shape!");
                    allRead = true;
                }
                break;
            }
            first = false;
            recordHead head;
            if (!ReadHead(lines, head)) break;
            std::unique_ptr<shape> s = ReadShapeData(code, lines);
            if (!s) break;
            AddReadShape(w, std::move(s), head);
            ++count;
            if (!lines.ReadDataLine(line)) {
                // An empty line or the end of the file ends the data; a broken line does not.
                allRead = !lines.Failed();
                break;
            }
        }
    }
    if (allRead)
        SetStatusMessage("All objects from file " + path + " have been read");
    else
        SetStatusMessage("Reading file " + path + " failed!");
}

void ReadShapeFile(const std::string& path, world& w) {
    std::ifstream probe;
    if (!path.empty()) probe.open(path);
    if (path.empty() || !probe) {
        SetStatusMessage("File named " + path + " does not exist!");
        return;
    }
    probe.close();
    std::error_code ec;
    std::ifstream in;
    // Opening a directory for reading succeeds on some platforms, so it is ruled out first and in
    // stays closed. With ec the check does not throw; on an error it answers false and the open is
    // tried.
    if (!std::filesystem::is_directory(path, ec)) in.open(path);
    if (!in.is_open()) {
        SetStatusMessage("Could not open " + path + "!");
        return;
    }
    ReadShapeStream(in, path, w);
}

// Without a "." find gives npos and substr returns the whole text; "box.v2.dat" becomes "box".
std::string CutAtFirstDot(const std::string& text) { return text.substr(0, text.find('.')); }

void ReadShp(interaction& modes, world& w) {
    ChooseFile(modes, std::string(kShapeFileDir) + "*.DAT", "*.DAT",
               [&w](std::optional<std::string> name) {
                   if (!name) return;
                   ReadShapeFile(ResolveFileName(kShapeFileDir, CutAtFirstDot(*name), ".dat"), w);
               });
}

}  // namespace tarn
