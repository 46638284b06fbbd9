#include "files/listing_file.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "files/atomic_file.h"
#include "files/shape_file.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The shape-file directory: listings go to the working directory.
constexpr const char* kListingDir = "";

std::string ListingPath(const std::string& name) {
    return kListingDir + CutAtFirstDot(name) + ".prn";
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

void WriteShp(const shape& s, const std::string& name) {
    std::string path = ListingPath(FileNameOfShape(name));
    while (Exists(path)) {
        DialoguePort().Beep();
        if (Confirm("Delete existing file " + path + "? ")) break;
        std::string answer = name;  // the user's own answer names any path
        if (!Ask("Enter new file name:  ", answer)) {
            SetStatusMessage("Writing shape was aborted!");
            return;
        }
        path = ListingPath(answer);
    }
    // Written whole or not at all: a failing write keeps an earlier listing as it was.
    atomicFile file(path);
    if (!file.Open()) {
        SetStatusMessage("Could not open " + path + "!");
        return;
    }
    SetStatusMessage("Writing shape ...");
    std::ostringstream out;
    s.Print(out);
    if (!file.Commit(out.str()))
        Message("Unable to close file " + path + "!");
    else
        SetStatusMessage("File " + path + " was written");
}

void WriteShpCommand(world& w) {
    w.ShowObjectChoices([](shape* s) {
        if (s && s->nodeP) WriteShp(*s, s->nodeP->name);
    });
}

}  // namespace tarn
