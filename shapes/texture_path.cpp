/*
 * Turns a stored texture path into one that exists on this file system, whatever its slashes and
 * letter case. The path is rebuilt piece by piece from the front, and a folder is searched only
 * where the exact name is missing.
 */
#include "shapes/texture_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace tarn {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The entry of folder named part up to letter case, when exactly one is; empty otherwise.
std::string OneEntryLike(const std::filesystem::path& folder, const std::string& part) {
    std::error_code ec;
    std::string found;
    int count = 0;
    const std::filesystem::path listed = folder.empty() ? "." : folder;
    for (std::filesystem::directory_iterator it(listed, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!SameIgnoringCase(entry, part)) continue;
        found = entry;
        ++count;
    }
    // Two entries differing only in case give no answer, since neither can be preferred.
    return count == 1 ? found : std::string();
}

}  // namespace

std::string LocalTexturePath(const std::string& stored) {
    std::string name = stored;
    std::replace(name.begin(), name.end(), '\\', '/');
    std::error_code ec;
    if (name.empty() || std::filesystem::exists(name, ec)) return name;
    std::filesystem::path built;
    for (const std::filesystem::path& piece : std::filesystem::path(name)) {
        const std::string part = piece.string();
        std::filesystem::path next = built / piece;
        if (part != "/" && part != "." && part != ".." && !std::filesystem::exists(next, ec)) {
            const std::string like = OneEntryLike(built, part);
            // One unmatched piece gives up the whole search and returns the name with only its
            // slashes changed. Otherwise Maps\Wood.bmp becomes maps/wood.bmp when that is what the
            // disk holds.
            if (like.empty()) return name;
            next = built / like;
        }
        built = next;
    }
    return built.string();
}

}  // namespace tarn
