// `tarn --headless --script FILE`: a session script replayed with no display at all.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarn {

// Reads the script, starts the program without a display (headlessHost) and replays the
// script through it. 0 when every line ran; otherwise 1, with one line on errors: "line N: ..."
// for the line that stopped the session (or could not be read), the reason a script file
// cannot be read (ReadSessionScriptFile), or the OpenGL failure (exit code kNoOpenGLExitCode).
// transcript, when given, gets each status text and message the session shows, one a line:
// "status: TEXT" or "message: TEXT" (blank status texts, which clear the line, are left out).
int RunHeadlessSession(const std::string& scriptPath, std::ostream& errors,
                       std::ostream* transcript = nullptr);
int RunHeadlessSession(std::istream& script, std::ostream& errors,
                       std::ostream* transcript = nullptr);

// `tarn --headless [--script FILE] [FILE...] [--export-png|--export-stl|--export-obj OUT]...`
struct headlessRun {
    std::string script;                // empty: none
    std::vector<std::string> files;    // world images and shape files, opened first, in order
    std::vector<std::string> exports;  // written last, in order, by their extensions
    int width = 640, height = 480;     // the view area, pixels
    int captionHeight = 0;             // of the bar over each view, pixels
    int shading = -1;                  // of the exported picture: 0 wireframe, 1 flat, 2 smooth
};

// The exit status of a run one of whose files cannot be opened or read.
inline constexpr int kUnreadableFileExitCode = 2;

// Opens the files, replays the script, then writes the exports, each whole or not at all. 0
// when the script ran and every export was written; 1 otherwise, with the reason on errors. A
// file that cannot be opened or read shows its message (and puts it on errors); once every file
// has been tried, the run ends there with kUnreadableFileExitCode, running no script and writing
// no export.
int RunHeadlessProgram(const headlessRun& run, std::ostream& errors,
                       std::ostream* transcript = nullptr);

}  // namespace tarn
