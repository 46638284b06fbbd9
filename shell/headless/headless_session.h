// `tarn --headless --script FILE`: a session script replayed with no display at all.
#pragma once

#include <iosfwd>
#include <string>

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

}  // namespace tarn
