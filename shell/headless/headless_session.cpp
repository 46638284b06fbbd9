#include "shell/headless/headless_session.h"

#include <istream>
#include <ostream>
#include <string>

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
    // Any nonzero result of the runner becomes exit code 1, apart from the OpenGL code returned
    // above.
    if (runner.Run(parsed.actions) == 0) return 0;
    errors << runner.Error() << '\n';
    return 1;
}

// While the files of the command line open: their texts go to the transcript, and a question
// (there should be none) is cancelled. The last text shown is kept: the reason a file failed.
class openingPort final : public dialoguePort {
public:
    // Installs itself on construction and puts the previous port back on destruction, so its
    // lifetime must nest inside the host's.
    explicit openingPort(headlessHost& host) : host_(host) { previous_ = SetDialoguePort(this); }
    ~openingPort() override { SetDialoguePort(previous_); }
    openingPort(const openingPort&) = delete;
    openingPort& operator=(const openingPort&) = delete;

    // Opens path; false, with the reader's last text on errors, when it cannot be read.
    bool Open(const std::string& path, std::ostream& errors) {
        last_.clear();
        if (host_.Open(path)) return true;
        errors << (last_.empty() ? "Cannot read " + path + "!" : last_) << '\n';
        return false;
    }

    void ShowMessage(const std::string& text) override {
        last_ = text;
        host_.ShowMessage(text);
    }
    void ShowStatus(const std::string& text) override {
        if (text.find_first_not_of(' ') != std::string::npos) last_ = text;
        host_.ShowStatus(text);
    }
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    int AskLine(const std::string&, std::string&) override { return kCancelled; }
    bool CanAnswer() const override { return false; }

private:
    headlessHost& host_;
    dialoguePort* previous_ = nullptr;
    std::string last_;
};

}  // namespace

int RunHeadlessProgram(const headlessRun& run, std::ostream& errors, std::ostream* transcript) {
    parsedScript parsed;
    if (!run.script.empty()) {
        std::string error;
        if (!ReadSessionScriptFile(run.script, parsed, error)) {
            errors << error << '\n';
            return 1;
        }
    }
    headlessHost host(run.width, run.height, run.captionHeight);
    host.SetTranscript(transcript);
    std::string why;
    if (!host.Start(why)) {
        errors << kNoOpenGLText << " (" << why << ")\n";
        return kNoOpenGLExitCode;
    }
    // Every file is tried, so that one run names all that fail; then nothing more runs, and
    // no export is written from a world that lacks a file asked for.
    int unread = 0;
    {
        openingPort port(host);
        for (const std::string& file : run.files) unread += port.Open(file, errors) ? 0 : 1;
    }
    if (unread > 0) return kUnreadableFileExitCode;
    sessionRunner runner(host);
    if (runner.Run(parsed.actions) != 0) {
        errors << runner.Error() << '\n';
        return 1;
    }
    if (run.shading >= 0) host.Area().View(0).Display().shadingMode = run.shading;
    int failed = 0;
    for (const std::string& out : run.exports) {
        if (host.Export(out, why)) continue;
        errors << "Cannot export " << out << ": " << why << '\n';
        ++failed;
    }
    return failed == 0 ? 0 : 1;
}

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
