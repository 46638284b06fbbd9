#include "shell/data_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "shapes/whole_file.h"

namespace tarn {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string dir) {
    // An empty dir stays empty; adding a slash would turn it into the root directory.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Leaves out '=', '#' and blanks, so a key can neither split its line in the wrong place nor make
// it look like a comment.
bool IsKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

std::vector<std::string> DataRootCandidates(const std::string& exePath,
                                            const std::string& installedDataDir,
                                            const std::string& workingDir) {
    std::vector<std::string> out;
    if (!exePath.empty()) {
        // "/opt/x/bin/tarn" gives "/opt/x/bin/" and then "/opt/x/share/tarn/".
        const fs::path dir = fs::path(exePath).parent_path();
        out.push_back(WithSlash(dir.string()));
        // A relocated install keeps bin/ and share/tarn/ side by side.
        out.push_back(WithSlash((dir.parent_path() / "share" / "tarn").string()));
    }
    if (!installedDataDir.empty()) out.push_back(WithSlash(installedDataDir));
    if (!workingDir.empty()) out.push_back(WithSlash(workingDir));
    return out;
}

std::string FindDataRoot(const std::vector<std::string>& candidates, const char* marker) {
    for (const std::string& dir : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(fs::path(dir) / marker, ec)) return dir;
    }
    return "";
}

std::string ExecutablePath() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string preferences::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, as the XDG convention demands absolute paths.
    if (xdg && *xdg == '/') return std::string(xdg) + "/tarn/tarn.conf";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/tarn/tarn.conf";
    return "";
}

textFileStatus ReadTextFile(const std::string& path, std::size_t maxBytes, std::size_t maxLine,
                            std::string& text, int* longLine) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? textFileStatus::missing : textFileStatus::unreadable;
    struct closer {
        int fd;
        ~closer() { ::close(fd); }
    } closeAtEnd{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return textFileStatus::unreadable;
    if (S_ISDIR(st.st_mode)) return textFileStatus::directory;
    if (!S_ISREG(st.st_mode)) return textFileStatus::notRegular;
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return textFileStatus::tooBig;
    // The file may grow while it is read: one byte beyond the bound tells.
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            if (got > maxBytes) break;
            text.resize(std::min(maxBytes + 1, text.size() * 2 + 4096));
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            text.clear();
            return textFileStatus::unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    if (got > maxBytes) {
        text.clear();
        return textFileStatus::tooBig;
    }
    int line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start > maxLine) {
            if (longLine) *longLine = line;
            text.clear();
            return textFileStatus::lineTooLong;
        }
        start = end + 1;
    }
    return textFileStatus::read;
}

namespace {

// what with its first letter in lower case, for the middle of a sentence.
std::string Lowered(std::string what) {
    if (!what.empty())
        what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
    return what;
}

// "64 MB", "1 MB", "64 KB", or a count of bytes.
std::string SizeText(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (std::size_t{1} << 10) && bytes % (std::size_t{1} << 10) == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string TextFileProblem(textFileStatus status, const std::string& what, const std::string& path,
                            std::size_t maxBytes, std::size_t maxLine, int longLine) {
    switch (status) {
        case textFileStatus::read:
            return "";
        case textFileStatus::directory:
            return what + " " + path + " is a directory, not a file!";
        case textFileStatus::notRegular:
            return what + " " + path + " is not a regular file!";
        case textFileStatus::tooBig:
            return what + " " + path + " is larger than " + SizeText(maxBytes) + "!";
        case textFileStatus::lineTooLong:
            return what + " " + path + ": line " + std::to_string(longLine) + " is longer than " +
                   SizeText(maxLine) + "!";
        case textFileStatus::missing:
        case textFileStatus::unreadable:
            break;
    }
    return "Cannot read " + Lowered(what) + " " + path + "!";
}

bool preferences::Load(const std::string& path) {
    loadError_.clear();
    if (path.empty()) return true;
    std::string text;
    int longLine = 0;
    const textFileStatus status =
        ReadTextFile(path, kMaxPreferencesBytes, kMaxTextLineBytes, text, &longLine);
    if (status == textFileStatus::missing) return true;
    if (status != textFileStatus::read) {
        loadError_ = TextFileProblem(status, "Preferences file", path, kMaxPreferencesBytes,
                                     kMaxTextLineBytes, longLine);
        return false;
    }
    std::istringstream in(text);
    std::string line;
    // A preferences file is small; a huge one is not ours and is read no further.
    for (int n = 0; n < 10000 && std::getline(in, line); ++n) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(t.substr(0, eq));
        if (IsKey(key)) values_[key] = Trim(t.substr(eq + 1));
    }
    return true;
}

bool preferences::Save(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    return WriteWholeFile(path, [this](std::ostream& out) {
        out << "# Tarn preferences\n";
        for (const auto& [key, value] : values_) out << key << " = " << value << '\n';
        return static_cast<bool>(out);
    });
}

std::string preferences::Get(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool preferences::GetBool(const std::string& key, bool fallback) const {
    const std::string v = Get(key);
    if (v == "yes" || v == "true" || v == "on" || v == "1") return true;
    if (v == "no" || v == "false" || v == "off" || v == "0") return false;
    return fallback;
}

double preferences::GetNumber(const std::string& key, double fallback, double lo, double hi) const {
    const std::string v = Get(key);
    if (v.empty()) return fallback;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(v.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(d >= lo && d <= hi)) return fallback;
    return d;
}

void preferences::Set(const std::string& key, const std::string& value) {
    if (!IsKey(key)) return;
    std::string clean;
    for (char c : value)
        if (c != '\n' && c != '\r') clean += c;
    // Line breaks are gone by now, since a value must fit on one line, and trimming stores just
    // what Load would read back.
    values_[key] = Trim(clean);
}

}  // namespace tarn
