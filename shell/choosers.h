// The deferred choosers: a name from a list, an object by list, typed name or mouse pick, and a
// file name by list or typed name. Each returns at once; the answer goes to its callback later,
// from the handler of whichever answers first (the others are then closed).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shapes/world.h"
#include "shell/mouse_mode.h"

namespace tarn {

class shape;

// The selection list titled title over the texts names gives for 0, 1, ... until it gives
// null, sorted; the pointer is moved into the list. command gets the chosen text, or null.
void ChooseFromList(interaction& in, const std::string& title, const world::choiceNamer& names,
                    const world::choiceCommand& command);
// Makes ChooseFromList on in the world's selection list; in must outlive it.
void InstallListChooser(world& w, interaction& in);

// Offers all shapes of the interaction's world at once through the input window (prompt, empty
// default), the "OBJECTS" list and a shape pick in the active view showing statusId on the
// first move; callback gets the shape, or null (at once without a world). The shape pick is the
// interaction's (interaction::SetPickShape). A typed or listed name is looked up among the
// candidates. With an empty world only "There are no objects in the world!" is shown.
void ChooseObject(interaction& in, const std::string& prompt, int statusId,
                  std::function<void(shape*)> callback);

// The input window "Name of file to read (no extension):  " with the last name typed into it
// as default (interaction::LastFileName), and the list titled title of the file names matching
// pattern (a directory and a wildcard, "res\*.BMP"); callback gets the typed or chosen name, or
// none. A typed name becomes the default of the next one.
void ChooseFile(interaction& in, const std::string& pattern, const std::string& title,
                std::function<void(std::optional<std::string> name)> callback);

// --- lists and file names ---
// The order of every selection list: alphabetical without regard to letter case, names that
// differ only in case in plain character order.
void SortForList(std::vector<std::string>& items);
// Whether name matches the wildcard ('*' any run, '?' one character), letters compared without
// regard to case.
bool MatchesWildcard(const std::string& name, const std::string& wildcard);
// The names of the regular files matching pattern ("dir/" or "dir\" before the wildcard; no
// directory: the working directory), in list order; none when the directory cannot be read.
std::vector<std::string> MatchingFiles(const std::string& pattern);
// The path dir + name + ext; when that does not exist but exactly one file of dir has the name
// name + ext up to letter case, that file's path. A "\" in dir is taken as "/".
std::string ResolveFileName(const std::string& dir, const std::string& name,
                            const std::string& ext);

}  // namespace tarn
