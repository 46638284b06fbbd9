// The file a texture name stored in a world image names on this system.
//
// Images written elsewhere store texture names with backslashes and in any letter case
// ("res\checker.bmp", "RES\CHECKER.BMP"). A backslash is a directory separator; a part of the
// path that does not exist as written stands for the one entry of its directory that differs
// from it only in letter case, when there is exactly one.
#pragma once

#include <string>

namespace tarn {

// The path as it is found on disk; when no such file is found, the name with its backslashes
// turned into "/" (so that the message about the missing file shows the path looked for).
std::string LocalTexturePath(const std::string& stored);

}  // namespace tarn
