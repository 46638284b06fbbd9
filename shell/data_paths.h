// Where the program finds its shipped files and where it keeps the user's preferences.
//
// The textures (res/) and the example data (data/) are looked for next to the executable,
// then in the installed data directory, then in the working directory, so that the program
// works started from the top of a build tree, from an installed prefix, or moved together
// with its files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarn {

// The directories to try, in order, for a program whose executable is exePath, installed with
// its data in installedDataDir (may be empty), started in workingDir.
std::vector<std::string> DataRootCandidates(const std::string& exePath,
                                            const std::string& installedDataDir,
                                            const std::string& workingDir);

// The files that tell a data folder of each kind: a texture picture and the teapot's data.
inline constexpr const char* kTextureMarker = "res/checker.bmp";
inline constexpr const char* kExampleDataMarker = "data/teapot.dtx";

// The first candidate holding the file marker (a path below it), with a trailing "/"; empty
// when none does. Textures and example data are each found this way, so a folder holding one
// of them does not hide the other found further on.
std::string FindDataRoot(const std::vector<std::string>& candidates,
                         const char* marker = kTextureMarker);

// The path of the running executable ("" when the system does not tell).
std::string ExecutablePath();

// "key = value" lines of a preferences file; "#" starts a comment line. Keys are lower case
// words with "-"; values run to the end of the line, surrounding blanks removed.
class preferences {
public:
    // $XDG_CONFIG_HOME/tarn/tarn.conf, or ~/.config/tarn/tarn.conf; empty when neither
    // variable is set.
    static std::string DefaultPath();

    // Reads path; a missing file gives no values and is not an error. False when the file
    // exists but cannot be read.
    bool Load(const std::string& path);
    // Writes every value to path through a temporary file renamed over it, creating the
    // directory. False when it cannot be written.
    bool Save(const std::string& path) const;

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    // "yes"/"true"/"on"/"1" and "no"/"false"/"off"/"0"; fallback for anything else.
    bool GetBool(const std::string& key, bool fallback) const;
    // The number, or fallback when the value is not a number in [lo, hi].
    double GetNumber(const std::string& key, double fallback, double lo, double hi) const;
    void Set(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tarn
