#include "shapes/texture_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tarn {

namespace {

namespace fs = std::filesystem;

// How images name the texture folder.
constexpr const char* kStoredFolder = "res";

std::string& Folder() {
    static std::string folder = "res/";
    return folder;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values, which a plain char may hold, hence the
        // casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The entry of folder named part up to letter case, when exactly one is; empty otherwise.
std::string OneEntryLike(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    std::string found;
    int count = 0;
    const fs::path listed = folder.empty() ? "." : folder;
    for (fs::directory_iterator it(listed, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!SameIgnoringCase(entry, part)) continue;
        found = entry;
        ++count;
    }
    return count == 1 ? found : std::string();
}

// The file path names, as written or with each missing part taken in the letter case of the
// one entry like it; none when there is no such file.
std::optional<std::string> FoundIgnoringCase(const std::string& path) {
    std::error_code ec;
    if (path.empty()) return std::nullopt;
    if (fs::exists(path, ec)) return path;
    fs::path built;
    for (const fs::path& piece : fs::path(path)) {
        const std::string part = piece.string();
        fs::path next = built / piece;
        if (part != "/" && part != "." && part != ".." && !fs::exists(next, ec)) {
            const std::string like = OneEntryLike(built, part);
            if (like.empty()) return std::nullopt;
            next = built / like;
        }
        built = next;
    }
    return built.string();
}

// A folder's path made absolute and normal, without a trailing separator, for comparing.
fs::path Normal(const fs::path& folder) {
    std::error_code ec;
    fs::path whole = fs::absolute(folder, ec);
    if (ec) whole = folder;
    whole = whole.lexically_normal();
    if (!whole.has_filename()) whole = whole.parent_path();
    return whole;
}

}  // namespace

void SetTextureFolder(const std::string& folder) {
    Folder() = folder;
    if (!Folder().empty() && Folder().back() != '/') Folder() += '/';
}

const std::string& TextureFolder() { return Folder(); }

std::string StoredTextureName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash + 1 == name.size()) return name;
    const std::string folder = name.substr(0, slash + 1);
    if (folder != TextureFolder() && Normal(folder) != Normal(TextureFolder())) return name;
    return std::string(kStoredFolder) + "\\" + name.substr(slash + 1);
}

std::string LocalTexturePath(const std::string& stored) {
    std::string name = stored;
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path path(name);
    const std::string file = path.filename().string();
    // "res/" + a file name: the texture folder's file, else one below the working directory.
    if (path.is_relative() && SameIgnoringCase(path.parent_path().string(), kStoredFolder) &&
        !file.empty()) {
        if (auto found = FoundIgnoringCase(TextureFolder() + file)) return *found;
        if (auto found = FoundIgnoringCase(name)) return *found;
        return TextureFolder() + file;
    }
    if (auto found = FoundIgnoringCase(name)) return *found;
    if (!file.empty() && SameIgnoringCase(path.parent_path().filename().string(), kStoredFolder))
        if (auto found = FoundIgnoringCase(TextureFolder() + file)) return *found;
    return name;
}

}  // namespace tarn
