// Where the program finds its shipped files and where it keeps the user's preferences.
//
// The textures (res/) and the example data (data/) are looked for next to the executable,
// then in the installed data directory, then in the working directory, so that the program
// works started from the top of a build tree, from an installed prefix, or moved together
// with its files.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tarn {

// --- text files the user names: bounded, and never waiting ---

// Bounds well above any real file: a preferences file holds a few short lines, a session
// script a few thousand.
inline constexpr std::size_t kMaxPreferencesBytes = std::size_t{1} << 20;  // 1 MB
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;      // 64 MB
inline constexpr std::size_t kMaxTextLineBytes = std::size_t{64} << 10;    // 64 KB

enum class textFileStatus {
    read,
    missing,      // no such file
    directory,    // a folder stands at the path
    notRegular,   // a device, a FIFO, a socket (a link is followed to what it names)
    tooBig,       // more than maxBytes bytes
    lineTooLong,  // a line of more than maxLine bytes (its number in longLine)
    unreadable,   // it cannot be opened or read
};

// Reads the whole file at path into text. Only a regular file is read: it is opened without
// waiting (a FIFO never blocks the program), checked, and read up to maxBytes bytes, so
// neither a device nor a huge file is taken into memory. longLine, when given, gets the
// number (from 1) of the first line longer than maxLine bytes.
textFileStatus ReadTextFile(const std::string& path, std::size_t maxBytes, std::size_t maxLine,
                            std::string& text, int* longLine = nullptr);

// The message for a file that could not be read: what (e.g. "Preferences file"), the path and
// the bound it broke ("Session script x.tarn is larger than 64 MB!"); empty for read.
std::string TextFileProblem(textFileStatus status, const std::string& what, const std::string& path,
                            std::size_t maxBytes, std::size_t maxLine, int longLine);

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
    // exists but cannot be read, is not a regular file, is larger than kMaxPreferencesBytes or
    // has a line longer than kMaxTextLineBytes; then no value is taken and LoadError says why.
    bool Load(const std::string& path);
    const std::string& LoadError() const { return loadError_; }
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
    std::string loadError_;
};

}  // namespace tarn
