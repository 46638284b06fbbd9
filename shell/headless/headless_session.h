// `tarn --headless --script FILE`: a session script replayed with no display at all.
#pragma once

#include <iosfwd>
#include <string>

namespace tarn {

// Reads the script, starts the program without a display (headlessHost) and replays the
// script through it. 0 when every line ran; otherwise 1, with one line on errors: "line N: ..."
// for the line that stopped the session (or could not be read), "Cannot read session script "
// + path + "!" for a missing file, or the OpenGL failure (exit code kNoOpenGLExitCode).
// transcript, when given, gets the session's status texts and messages.
int RunHeadlessSession(const std::string& scriptPath, std::ostream& errors,
                       std::ostream* transcript = nullptr);
int RunHeadlessSession(std::istream& script, std::ostream& errors,
                       std::ostream* transcript = nullptr);

}  // namespace tarn
