/*
 * Opens files by their extension and counts the failures. OpenFile sends a path to the image or
 * the shape branch, and each branch reports to the user before it returns, so callers need only
 * the result. Files are handled strictly in the given order, each acting on the world the earlier
 * ones left.
 */
#include "files/open_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/shape_file.h"
#include "files/world_image.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

std::string LowerExtension(const std::string& path) {
    // The extension keeps its dot, so "A.IMA" gives ".ima"; a name without one gives an empty
    // string.
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool OpenImage(world& w, const std::string& path) {
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined is reported as missing.
    if (!std::filesystem::exists(path, ec)) {
        Message("File named " + path + " does not exist!");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    // Some platforms let a stream open a directory, so a successful open is not enough.
    if (!std::filesystem::is_regular_file(path, ec) || !file) {
        Message("Could not open " + path + "!");
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A read error ends the test first, so a partly read buffer never reaches the world.
    if (file.bad() || !RestoreWorldFromBuffer(w, bytes)) {
        SetStatusMessage("Reading file " + path + " failed!");
        return false;
    }
    SetStatusMessage("All objects from file " + path + " have been read");
    return true;
}

bool OpenShapes(world& w, const std::string& path) {
    std::error_code ec;
    // Decides the return value only; the reader runs either way.
    const bool readable = std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
    // The reader tells the user what went wrong with a file it cannot read.
    ReadShapeFile(path, w);
    return readable;
}

}  // namespace

fileKind KindOfFile(const std::string& path) {
    const std::string ext = LowerExtension(path);
    if (ext == ".ima") return fileKind::kWorldImage;
    if (ext == ".dat") return fileKind::kShapeFile;
    return fileKind::kUnknown;
}

bool OpenFile(world& w, const std::string& path) {
    switch (KindOfFile(path)) {
        case fileKind::kWorldImage:
            return OpenImage(w, path);
        case fileKind::kShapeFile:
            return OpenShapes(w, path);
        case fileKind::kUnknown:
            break;
    }
    Message("Cannot open " + path + ": not a world image (.ima) or shape file (.dat)!");
    return false;
}

int OpenFiles(world& w, const std::vector<std::string>& paths) {
    int failed = 0;
    // A failure does not stop the files behind it.
    for (const std::string& p : paths) failed += OpenFile(w, p) ? 0 : 1;
    return failed;
}

}  // namespace tarn
