#include "shell/headless/headless_session.h"

#include <istream>
#include <ostream>

#include "shell/fixed_controls.h"
#include "shell/headless/headless_host.h"
#include "shell/session_script.h"

namespace tarn {

namespace {

int RunParsed(const parsedScript& parsed, std::ostream& errors, std::ostream* transcript) {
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

}  // namespace

// The script is read whole before the program starts, so a bad line costs no OpenGL start-up.
int RunHeadlessSession(const std::string& scriptPath, std::ostream& errors,
                       std::ostream* transcript) {
    parsedScript parsed;
    std::string error;
    if (!ReadSessionScriptFile(scriptPath, parsed, error)) {
        errors << error << '\n';
        return 1;
    }
    return RunParsed(parsed, errors, transcript);
}

int RunHeadlessSession(std::istream& script, std::ostream& errors, std::ostream* transcript) {
    const parsedScript parsed = ParseSessionScript(script);
    if (!parsed.Ok()) {
        errors << parsed.error << '\n';
        return 1;
    }
    return RunParsed(parsed, errors, transcript);
}

}  // namespace tarn
