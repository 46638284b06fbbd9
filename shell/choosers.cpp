// The list, object and file choosers, and the file-name helpers behind the file chooser.
#include "shell/choosers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "display/display_math.h"
#include "shapes/display.h"
#include "shapes/pick_record.h"
#include "shell/mouse_mode.h"

namespace tarn {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII letters.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualNoCase(const std::string& a, const std::string& b) {
    // The size test must come first, since std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The shape under a click of the object chooser's mode, through the renderer's pick.
shape* PickedShape(interaction& in, int view, int px, int py) {
    pickRecord& r = in.World()->pick;
    r = pickRecord{};
    const point3 p = ViewPlanePoint(in.ViewDisplay(view), px, py);
    r.pixelX = px;
    r.pixelY = py;
    r.planeX = p.x;
    r.planeY = p.y;
    r.planeZ = p.z;
    r.shapeP = in.PickShape() ? in.PickShape()(view, px, py) : nullptr;
    return r.shapeP;
}

// Reads the world's current choices up to the first null, so FillChoices must have run before.
std::vector<std::string> ChoiceNames(const world& w) {
    std::vector<std::string> names;
    for (int i = 0; const char* name = w.ChoiceName(i); ++i) names.emplace_back(name);
    SortForList(names);
    return names;
}

}  // namespace

// --- list ---

void ChooseFromList(interaction& in, const std::string& title, const world::choiceNamer& names,
                    const world::choiceCommand& command) {
    std::vector<std::string> items;
    for (int i = 0; const char* name = names(i); ++i) items.emplace_back(name);
    SortForList(items);
    in.OpenList(title, items, true, false, -1, [command](std::optional<std::string> text) {
        command(text ? text->c_str() : nullptr);
    });
}

void InstallListChooser(world& w, interaction& in) {
    w.SetListChooser(
        [&in](const std::string& title, const world::choiceNamer& names,
              const world::choiceCommand& command) { ChooseFromList(in, title, names, command); });
}

// --- objects ---

namespace {

// The shape-pick mode of the object chooser in the active view: a click picks, a cancel or
// finish gives none. It leaves the mouse free for the list and the input window.
int StartShapePick(interaction& in, int statusId, const std::function<void(shape*)>& callback) {
    modeStart start;
    start.statusId = statusId;
    start.capture = false;
    // The view is fixed when the mode starts, so a later change of the active view does not alter
    // where the click is looked up. The interaction is held by reference and must outlive the
    // mode.
    start.callback = [&in, callback, view = in.ActiveView()](int type, int px, int py) {
        bool click = type == kMouseClick || type == kMouseDoubleClick;
        // Other event types, such as moves, are passed over without an answer. A click that hits
        // nothing gives null, just like a cancel.
        if (click || type == kMouseFinish || type == kMouseCancel)
            callback(click ? PickedShape(in, view, px, py) : nullptr);
    };
    return in.StartMode(start);
}

}  // namespace

void ChooseObject(interaction& in, const std::string& prompt, int statusId,
                  std::function<void(shape*)> callback) {
    world* w = in.World();
    if (!w) {
        callback(nullptr);
        return;
    }
    if (w->NoObjects()) return;
    w->FillChoices();
    int view = StartShapePick(in, statusId, callback);
    auto byName = [w, callback](std::optional<std::string> text) {
        callback(text ? w->FindChoice(*text) : nullptr);
    };
    in.OpenPrompt(prompt, "", true, view, byName);
    in.OpenList("OBJECTS", ChoiceNames(*w), false, true, view, byName);
    in.Mode(view).promptShown = 1;
    in.Mode(view).listShown = 1;
}

// --- files ---

void ChooseFile(interaction& in, const std::string& pattern, const std::string& title,
                std::function<void(std::optional<std::string> name)> callback) {
    in.OpenPrompt("Name of file to read (no extension):  ", in.LastFileName(), true, -1,
                  [&in, callback](std::optional<std::string> text) {
                      if (text) in.SetLastFileName(*text);
                      callback(std::move(text));
                  });
    in.OpenList(title, MatchingFiles(pattern), false, true, -1, callback);
}

void SortForList(std::vector<std::string>& items) {
    // Case is ignored first, and plain order only breaks ties, so that the sort has one definite
    // result. "cube", "ball", "Ball" becomes "Ball", "ball", "cube": the two balls tie without
    // case, and 'B' is less than 'b'.
    std::sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        auto lowerLess = [](char x, char y) { return Lower(x) < Lower(y); };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
            return true;
        if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
            return false;
        return a < b;
    });
}

bool MatchesWildcard(const std::string& name, const std::string& wildcard) {
    // Greedy match with one backtrack point: the position after the last '*'.
    std::size_t n = 0, w = 0, starW = std::string::npos, starN = 0;
    // With "checker.bmp" and "*.BMP", the star first takes nothing. The '.' then fails against
    // each of the seven letters, and each failure lets the star take one more. From position 7 on,
    // ".bmp" matches and both strings end together.
    while (n < name.size()) {
        if (w < wildcard.size() && (wildcard[w] == '?' || Lower(wildcard[w]) == Lower(name[n]))) {
            ++n;
            ++w;
        } else if (w < wildcard.size() && wildcard[w] == '*') {
            starW = w++;
            starN = n;
        } else if (starW != std::string::npos) {
            // Resumes just after the star and lets it cover one more character of the name. Going
            // back to the last star is enough, since an earlier one could gain nothing by taking
            // more.
            w = starW + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (w < wildcard.size() && wildcard[w] == '*') ++w;
    // The name is used up, so only stars may be left over: "a" matches "a*" but not "a?".
    return w == wildcard.size();
}

std::vector<std::string> MatchingFiles(const std::string& pattern) {
    std::string path = Slashes(pattern);
    std::size_t slash = path.rfind('/');
    // "res\*.BMP" is split into "res/" and "*.BMP". Keeping the slash makes a pattern directly
    // below the root give "/" and not an empty directory.
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string wildcard = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so that an entry whose type cannot be read is skipped; an error
        // in ec would end the whole loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (MatchesWildcard(name, wildcard)) names.push_back(std::move(name));
    }
    SortForList(names);
    return names;
}

std::string ResolveFileName(const std::string& dir, const std::string& name,
                            const std::string& ext) {
    std::string folder = Slashes(dir);
    std::string wanted = name + ext;
    // The parts are joined as they are, so a dir that is not empty must end in a slash or
    // backslash.
    std::string path = folder + wanted;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return path;
    std::string found;
    int count = 0;
    // An empty folder is listed as ".", but the result is still built from folder and so gets no
    // "./" in front.
    std::filesystem::path listed = folder.empty() ? "." : folder;
    for (std::filesystem::directory_iterator it(listed, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!EqualNoCase(entry, wanted)) continue;
        found = entry;
        ++count;
    }
    // For "checker" and ".bmp", a lone "Checker.BMP" is taken. If "CHECKER.bmp" is there too,
    // count is 2 and the choice would be arbitrary, so the path as asked for is returned.
    return count == 1 ? folder + found : path;
}

}  // namespace tarn
