#include "shell/headless/headless_session.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "shell/fixed_controls.h"
#include "shell/headless/headless_host.h"
#include "shell/session_script.h"

namespace tarn {

int RunHeadlessSession(const std::string& scriptPath, std::ostream& errors,
                       std::ostream* transcript) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        errors << "Cannot read session script " << scriptPath << "!\n";
        return 1;
    }
    return RunHeadlessSession(in, errors, transcript);
}

// The script is read whole before the program starts, so a bad line costs no OpenGL start-up.
int RunHeadlessSession(std::istream& script, std::ostream& errors, std::ostream* transcript) {
    const parsedScript parsed = ParseSessionScript(script);
    if (!parsed.Ok()) {
        errors << parsed.error << '\n';
        return 1;
    }
    headlessHost host;
    host.SetTranscript(transcript);
    std::string why;
    if (!host.Start(why)) {
        errors << kNoOpenGLText << " (" << why << ")\n";
        return kNoOpenGLExitCode;
    }
    sessionRunner runner(host);
    if (runner.Run(parsed.actions) == 0) return 0;
    errors << runner.Error() << '\n';
    return 1;
}

}  // namespace tarn
