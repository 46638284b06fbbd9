// File names of the files layer, and the writer every file goes through (shapes/whole_file.h:
// a file is replaced whole or not at all).
#pragma once

#include <string>

#include "shapes/whole_file.h"

namespace tarn {

bool FileExists(const std::string& path);

// A shape's name as a file name: names may come from a file of anywhere, so its path
// separators ("/" and "\") are taken as "_" and the file stays in the folder it is written to.
std::string FileNameOfShape(std::string name);

}  // namespace tarn
