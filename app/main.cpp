// Tarn's entry point: the command line, the splash picture, the command tree and the view
// area, the OpenGL check, the main window with the renderer, mouse modes and commands wired to
// it, and the event loop.
//
// Session scripts: `--script FILE` replays a script in the window (and then leaves the window
// to the user, unless the script quits or stops), `--record FILE` writes the interactive
// session as a script when the program ends, and `--headless --script FILE` replays a script
// with no window at all: FLTK is not asked for a display then, and each status text and
// message goes to standard output ("status: ..." / "message: ...") unless --quiet is given.
#include <FL/Fl.H>
#include <strings.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program_wiring.h"
#include "display/view_area.h"
#include "files/open_files.h"
#include "files/teapot_data.h"
#include "files/world_image.h"
#include "render/textures.h"
#include "shell/choosers.h"
#include "shell/command_tree.h"
#include "shell/data_paths.h"
#include "shell/fixed_controls.h"
#include "shell/fltk/fltk_session_host.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/pointer_control.h"
#include "shell/fltk/session_recording.h"
#include "shell/fltk/splash.h"
#include "shell/headless/headless_session.h"
#include "shell/view_bindings.h"

namespace {

constexpr int kUsageExitCode = 2;
// Longest wait for the main window's first drawing (a slow display, a software rasteriser).
constexpr double kFirstDrawLimit = 10.0;

struct options {
    bool noPointerWarp = false;
    bool noSplash = false;
    bool headless = false;
    bool quiet = false;
    std::string script;
    std::string record;
    std::vector<std::string> files;
    std::vector<std::string> exports;
    int width = 640, height = 480;
    int shading = -1;
    double pace = tarn::kDefaultScriptPace;
    bool bad = false;
    std::string badOption;  // the first option whose value is missing or wrong
    std::string badWhy;     // what is wrong with it, when more than a missing value
};
options gOptions;

// Makes the command line bad; the first option refused is the one told.
void Refuse(const std::string& option, const std::string& why = "") {
    if (gOptions.bad) return;
    gOptions.bad = true;
    gOptions.badOption = option;
    gOptions.badWhy = why;
}

// "--name VALUE": takes the value; a missing value makes the command line bad.
bool TakeValue(int argc, char** argv, int& i, const char* name, std::string& value) {
    if (std::strcmp(argv[i], name) != 0) return false;
    if (i + 1 >= argc) {
        Refuse(name);
        ++i;
        return true;
    }
    value = argv[i + 1];
    i += 2;
    return true;
}

constexpr int kMinPictureSide = 16;
constexpr int kMaxPictureSide = 8192;
const std::string kSizeRule = "the size is WxH, each side from " + std::to_string(kMinPictureSide) +
                              " to " + std::to_string(kMaxPictureSide) + " pixels";
constexpr const char* kExportFormats =
    " (--export-png writes a PNG picture, --export-stl a binary STL mesh, --export-obj an OBJ"
    " mesh)";

// "WxH" with both from kMinPictureSide to kMaxPictureSide.
// Digits only, so a number too large for an int is refused like any other bad size.
bool ParseSize(const std::string& text, int& w, int& h) {
    const char* const end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, w);
    if (widthError != std::errc() || afterWidth == end ||
        (*afterWidth != 'x' && *afterWidth != 'X'))
        return false;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, h);
    return heightError == std::errc() && afterHeight == end && w >= kMinPictureSide &&
           h >= kMinPictureSide && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           strcasecmp(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

int ParseShading(const std::string& text) {
    if (text == "wire" || text == "wireframe") return 0;
    if (text == "flat" || text == "constant") return 1;
    if (text == "smooth") return 2;
    return -1;
}

// The program's own options and the files to open; the rest are FLTK's usual ones.
int ProgramOption(int argc, char** argv, int& i) {
    const int start = i;
    std::string pace, value;
    if (argv[i][0] != '-') {
        gOptions.files.push_back(argv[i]);
        ++i;
    } else if (const char* option = argv[i]; TakeValue(argc, argv, i, "--export-png", value) ||
                                             TakeValue(argc, argv, i, "--export-stl", value) ||
                                             TakeValue(argc, argv, i, "--export-obj", value)) {
        // The format is the option's: a name of another extension is refused rather than
        // written under a name the user did not give.
        const std::string want = std::string(".") + (option + std::strlen("--export-"));
        if (!EndsWithNoCase(value, want))
            Refuse(option, std::string(option) + " " + value + ": the name must end in " + want +
                               kExportFormats);
        gOptions.exports.push_back(value);
    } else if (TakeValue(argc, argv, i, "--size", value)) {
        if (!ParseSize(value, gOptions.width, gOptions.height))
            Refuse("--size", "--size " + value + ": " + kSizeRule);
    } else if (TakeValue(argc, argv, i, "--shading", value)) {
        gOptions.shading = ParseShading(value);
        if (gOptions.shading < 0) Refuse("--shading");
    } else if (std::strcmp(argv[i], "--no-pointer-warp") == 0) {
        gOptions.noPointerWarp = true;
        ++i;
    } else if (std::strcmp(argv[i], "--no-splash") == 0) {
        gOptions.noSplash = true;
        ++i;
    } else if (std::strcmp(argv[i], "--headless") == 0) {
        gOptions.headless = true;
        ++i;
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
        gOptions.quiet = true;
        ++i;
    } else if (TakeValue(argc, argv, i, "--script", gOptions.script) ||
               TakeValue(argc, argv, i, "--record", gOptions.record)) {
    } else if (TakeValue(argc, argv, i, "--pace", pace)) {
        char* end = nullptr;
        gOptions.pace = std::strtod(pace.c_str(), &end);
        if (pace.empty() || *end != '\0' || gOptions.pace < 0 || gOptions.pace > 60)
            Refuse("--pace");
    }
    return i - start;
}

// Why the options cannot go together, or null when they can.
const char* BadCombination() {
    if (gOptions.headless && gOptions.script.empty() && gOptions.files.empty() &&
        gOptions.exports.empty())
        return "--headless needs --script FILE, a file to open or an export";
    if (!gOptions.headless && !gOptions.exports.empty())
        return "--export-png, --export-stl and --export-obj are options of --headless";
    if (gOptions.quiet && !gOptions.headless) return "--quiet is an option of --headless";
    if (gOptions.headless && !gOptions.record.empty())
        return "--record cannot be used with --headless";
    if (!gOptions.script.empty() && !gOptions.record.empty())
        return "--script and --record cannot be used together";
    return nullptr;
}

int Usage(const char* why) {
    if (why) std::fprintf(stderr, "tarn: %s\n", why);
    std::fprintf(
        stderr,
        "usage: tarn [--no-splash] [--no-pointer-warp] [--script FILE [--pace SECONDS]"
        " | --record FILE] [FILE.ima|FILE.dat]...\n"
        "       tarn --headless [--quiet] [--script FILE] [FILE.ima|FILE.dat]...\n"
        "            [--export-png OUT.png] [--export-stl OUT.stl] [--export-obj OUT.obj]\n"
        "            [--size WxH] [--shading wire|flat|smooth]\n"
        "            (--size: each side from %d to %d pixels, 640x480 by default)\n"
        "FLTK options:\n%s\n",
        kMinPictureSide, kMaxPictureSide, Fl::help);
    return kUsageExitCode;
}

// With TARN_REPORT_FIRST_FRAME set (tools/startup_time.sh sets it), the moment the main
// window's first frame has been drawn goes to standard error as "first frame: NS", in
// nanoseconds of the system clock, so that the time from the program's launch can be taken.
void ReportFirstFrame() {
    if (!std::getenv("TARN_REPORT_FIRST_FRAME")) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first frame: %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

// The window program: a session script replayed in it, or recorded from it, or neither.
int RunWindow() {
    tarn::SetPointerControlEnabled(!gOptions.noPointerWarp &&
                                   !tarn::PointerWarpDisabledByEnvironment());
    tarn::parsedScript script;
    if (!gOptions.script.empty() && !tarn::ReadSessionScript(gOptions.script, script, std::cerr))
        return 1;
    // The picture stays while the data and windows are built, until the window is drawn.
    std::unique_ptr<tarn::splashScreen> splash;
    if (!gOptions.noSplash) splash = std::make_unique<tarn::splashScreen>();

    tarn::commandTree tree;
    tarn::BuildCommandTree(tree);
    tarn::viewArea area;
    tarn::PrepareRendering(area);
    if (!tarn::OpenGLAvailable()) {
        splash.reset();
        tarn::ShowNoOpenGL();
        return tarn::kNoOpenGLExitCode;
    }
    tarn::mainWindow window(tree, area);
    tarn::programWiring wiring(window, tree, area);
    std::unique_ptr<tarn::windowRecorder> recorder;
    if (!gOptions.record.empty()) recorder = std::make_unique<tarn::windowRecorder>();
    window.ShowMaximised();
    window.WaitUntilDrawn(kFirstDrawLimit);
    ReportFirstFrame();
    splash.reset();
    if (!window.GlUsable()) {
        window.hide();
        tarn::ShowNoOpenGL();
        return tarn::kNoOpenGLExitCode;
    }
    // The file choosers start where the user left them, unless a script runs (it must replay
    // the same whatever the user did before).
    const bool remember = gOptions.script.empty();
    tarn::preferences prefs;
    const std::string prefsPath = tarn::preferences::DefaultPath();
    // A file that cannot be read as preferences (too big, not a regular file) is told once, at
    // start, and left as it is at the end.
    const bool prefsLoaded = remember && prefs.Load(prefsPath);
    if (prefsLoaded) {
        if (prefs.Has("last-file")) tarn::SetLastFileName(prefs.Get("last-file"));
        if (prefs.Has("image-dir")) area.world.imageDirectory = prefs.Get("image-dir");
    }
    tarn::OpenFiles(area.world, gOptions.files);
    tarn::fltkSessionHost host(window, wiring.Session(), gOptions.pace);
    if (!gOptions.script.empty()) host.Start(script.actions);
    const int status = Fl::run();
    if (prefsLoaded && (tarn::LastFileName() != prefs.Get("last-file") ||
                        area.world.imageDirectory != prefs.Get("image-dir"))) {
        prefs.Set("last-file", tarn::LastFileName());
        prefs.Set("image-dir", area.world.imageDirectory);
        prefs.Save(prefsPath);
    }
    if (recorder && !recorder->Finish(gOptions.record)) return 1;
    if (!gOptions.script.empty() && host.Status() != 0) {
        std::cerr << host.Error() << '\n';
        return host.Status();
    }
    return status;
}

// Preferences of the user's configuration file: defaults that the command line overrides.
void ApplyPreferences() {
    tarn::preferences prefs;
    if (!prefs.Load(tarn::preferences::DefaultPath())) {
        if (!prefs.LoadError().empty()) std::cerr << prefs.LoadError() << '\n';
        return;
    }
    if (!prefs.GetBool("pointer-warp", true)) gOptions.noPointerWarp = true;
    gOptions.pace = prefs.GetNumber("pace", gOptions.pace, 0, 60);
}

// The textures and the example data each come from the first folder found holding them beside
// the program, in the installed data directory or in the working directory; without one the
// working directory's res/ and data/ are tried.
void FindShippedFiles() {
#ifdef TARN_INSTALL_DATADIR
    const std::string installed = TARN_INSTALL_DATADIR;
#else
    const std::string installed;
#endif
    std::error_code ec;
    const std::vector<std::string> candidates = tarn::DataRootCandidates(
        tarn::ExecutablePath(), installed, std::filesystem::current_path(ec).string());
    const std::string textures = tarn::FindDataRoot(candidates, tarn::kTextureMarker);
    if (!textures.empty()) tarn::SetTextureDirectory(textures + "res/");
    const std::string examples = tarn::FindDataRoot(candidates, tarn::kExampleDataMarker);
    if (!examples.empty()) tarn::SetTeapotDataDirectory(examples + "data/");
}

}  // namespace

int main(int argc, char** argv) {
    ApplyPreferences();
    FindShippedFiles();
    int i = 1;
    if (Fl::args(argc, argv, i, ProgramOption) < argc) {
        const std::string why = std::string("unknown option ") + argv[i];
        return Usage(why.c_str());
    }
    if (gOptions.bad) {
        const std::string why = !gOptions.badWhy.empty() ? gOptions.badWhy
                                : gOptions.badOption.empty()
                                    ? std::string("an option lacks its value or has a wrong one")
                                    : gOptions.badOption + " lacks its value or has a wrong one";
        return Usage(why.c_str());
    }
    if (const char* why = BadCombination()) return Usage(why);
    if (gOptions.headless) {
        tarn::headlessRun run;
        run.script = gOptions.script;
        run.files = gOptions.files;
        run.exports = gOptions.exports;
        run.width = gOptions.width;
        run.height = gOptions.height;
        run.shading = gOptions.shading;
        return tarn::RunHeadlessProgram(run, std::cerr, gOptions.quiet ? nullptr : &std::cout);
    }
    return RunWindow();
}
