// Texture names as world images store them, and the files they name on this system.
//
// The program's own textures are the bitmaps of its texture folder; an image names each of them
// "res\" followed by its file name, whichever folder the writing program found them in, so that
// images move between machines and survive the folder moving. Reading resolves such a name
// against the reading program's texture folder.
//
// Images written elsewhere store texture names with backslashes and in any letter case
// ("res\checker.bmp", "RES\CHECKER.BMP"). A backslash is a directory separator; a part of the
// path that does not exist as written stands for the one entry of its directory that differs
// from it only in letter case, when there is exactly one.
#pragma once

#include <string>

namespace tarn {

// The folder of the program's own textures, ending in "/"; "res/" (below the working
// directory) until the program has found its data.
void SetTextureFolder(const std::string& folder);
const std::string& TextureFolder();

// The name an image stores for a texture named name: "res\" + the file name for a file of the
// texture folder, any other name as it is.
std::string StoredTextureName(const std::string& name);

// The path a stored name names as it is found on disk. "res\" + a file name (any letter case,
// either separator) is looked for in the texture folder first, then below the working
// directory; a path that names no file but stood in a folder named res (an image of a program
// whose texture folder has gone) is looked for in the texture folder too. When no file is found:
// the path looked for, with "/" for each backslash and the texture folder for "res\" (so that
// the message about the missing file shows where it was looked for).
std::string LocalTexturePath(const std::string& stored);

}  // namespace tarn
