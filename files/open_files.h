// Files named on the command line, opened in order when the program starts.
#pragma once

#include <string>
#include <vector>

namespace tarn {

class world;

enum class fileKind { kWorldImage, kShapeFile, kUnknown };

// By the name's extension, letter case ignored: ".ima" or ".dat".
fileKind KindOfFile(const std::string& path);

// Opens path into w: a world image replaces the world (a shape image joins it below the
// root), a shape file adds its shapes below the current object, each with the texts of its
// reader. A name of another kind gets "Cannot open " + path + ": not a world image (.ima) or
// shape file (.dat)!". False when the file could not be opened or read.
bool OpenFile(world& w, const std::string& path);

// OpenFile of each path in order; the number that failed.
int OpenFiles(world& w, const std::vector<std::string>& paths);

}  // namespace tarn
