#include "shell/data_paths.h"

#include <unistd.h>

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
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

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
    if (xdg && *xdg == '/') return std::string(xdg) + "/tarn/tarn.conf";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/tarn/tarn.conf";
    return "";
}

bool preferences::Load(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return true;
    if (fs::is_directory(path, ec)) return false;
    std::ifstream in(path);
    if (!in) return false;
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
    return !in.bad();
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

double preferences::GetNumber(const std::string& key, double fallback, double lo,
                              double hi) const {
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
    values_[key] = Trim(clean);
}

}  // namespace tarn
