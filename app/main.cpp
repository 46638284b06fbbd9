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
#include "shapes/discrete/frm_obj.h"
#include "shell/choosers.h"
#include "shell/command_tree.h"
#include "shell/data_paths.h"
#include "shell/fixed_controls.h"
#include "shell/fltk/fltk_session_host.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/pointer_control.h"
#include "shell/fltk/session_recording.h"
#include "shell/fltk/splash.h"
#include "shell/fltk/view_window.h"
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
    int captionHeight = 0;
    int shading = -1;
    double pace = tarn::kDefaultScriptPace;
    bool bad = false;
    std::string badOption;  // the first option whose value is missing or wrong
    std::string badWhy;     // what is wrong with it, when more than a missing value
};

// Makes the command line bad; the first option refused is the one told.
void Refuse(options& o, const std::string& option, const std::string& why = "") {
    if (o.bad) return;
    o.bad = true;
    o.badOption = option;
    o.badWhy = why;
}

// "--name VALUE": takes the value; a missing value makes the command line bad.
bool TakeValue(options& o, int argc, char** argv, int& i, const char* name, std::string& value) {
    if (std::strcmp(argv[i], name) != 0) return false;
    if (i + 1 >= argc) {
        Refuse(o, name);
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
constexpr int kMaxCaptionHeight = 64;
const std::string kCaptionRule =
    "the caption height is a whole number of pixels from 0 to " + std::to_string(kMaxCaptionHeight);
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
int ProgramOption(options& o, int argc, char** argv, int& i) {
    const int start = i;
    std::string pace, value;
    if (argv[i][0] != '-') {
        o.files.push_back(argv[i]);
        ++i;
    } else if (const char* option = argv[i]; TakeValue(o, argc, argv, i, "--export-png", value) ||
                                             TakeValue(o, argc, argv, i, "--export-stl", value) ||
                                             TakeValue(o, argc, argv, i, "--export-obj", value)) {
        // The format is the option's: a name of another extension is refused rather than
        // written under a name the user did not give.
        const std::string want = std::string(".") + (option + std::strlen("--export-"));
        if (!EndsWithNoCase(value, want))
            Refuse(o, option,
                   std::string(option) + " " + value + ": the name must end in " + want +
                       kExportFormats);
        o.exports.push_back(value);
    } else if (TakeValue(o, argc, argv, i, "--size", value)) {
        if (!ParseSize(value, o.width, o.height))
            Refuse(o, "--size", "--size " + value + ": " + kSizeRule);
    } else if (TakeValue(o, argc, argv, i, "--captions", value)) {
        const char* const end = value.data() + value.size();
        const auto [after, error] = std::from_chars(value.data(), end, o.captionHeight);
        if (value.empty() || error != std::errc() || after != end || o.captionHeight < 0 ||
            o.captionHeight > kMaxCaptionHeight)
            Refuse(o, "--captions", "--captions " + value + ": " + kCaptionRule);
    } else if (TakeValue(o, argc, argv, i, "--shading", value)) {
        o.shading = ParseShading(value);
        if (o.shading < 0) Refuse(o, "--shading");
    } else if (std::strcmp(argv[i], "--no-pointer-warp") == 0) {
        o.noPointerWarp = true;
        ++i;
    } else if (std::strcmp(argv[i], "--no-splash") == 0) {
        o.noSplash = true;
        ++i;
    } else if (std::strcmp(argv[i], "--headless") == 0) {
        o.headless = true;
        ++i;
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
        o.quiet = true;
        ++i;
    } else if (TakeValue(o, argc, argv, i, "--script", o.script) ||
               TakeValue(o, argc, argv, i, "--record", o.record)) {
    } else if (TakeValue(o, argc, argv, i, "--pace", pace)) {
        char* end = nullptr;
        o.pace = std::strtod(pace.c_str(), &end);
        if (pace.empty() || *end != '\0' || o.pace < 0 || o.pace > 60) Refuse(o, "--pace");
    }
    return i - start;
}

// Why the options cannot go together, or null when they can.
const char* BadCombination(const options& o) {
    if (o.headless && o.script.empty() && o.files.empty() && o.exports.empty())
        return "--headless needs --script FILE, a file to open or an export";
    if (!o.headless && !o.exports.empty())
        return "--export-png, --export-stl and --export-obj are options of --headless";
    if (o.quiet && !o.headless) return "--quiet is an option of --headless";
    if (o.headless && !o.record.empty()) return "--record cannot be used with --headless";
    if (!o.script.empty() && !o.record.empty())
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
        "            [--size WxH] [--captions PIXELS] [--shading wire|flat|smooth]\n"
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
int RunWindow(const options& o) {
    tarn::parsedScript script;
    if (!o.script.empty() && !tarn::ReadSessionScript(o.script, script, std::cerr)) return 1;
    // The picture stays while the data and windows are built, until the window is drawn.
    std::unique_ptr<tarn::splashScreen> splash;
    if (!o.noSplash) splash = std::make_unique<tarn::splashScreen>();

    tarn::commandTree tree;
    tarn::BuildCommandTree(tree);
    tarn::viewArea area{tarn::MakeFrameShape};
    tarn::PrepareRendering(area);
    if (!tarn::OpenGLAvailable()) {
        splash.reset();
        tarn::ShowNoOpenGL();
        return tarn::kNoOpenGLExitCode;
    }
    tarn::mainWindow window(tree, area);
    window.Services().pointer.SetEnabled(!o.noPointerWarp &&
                                         !tarn::PointerWarpDisabledByEnvironment());
    tarn::programWiring wiring(window, tree, area);
    std::unique_ptr<tarn::windowRecorder> recorder;
    if (!o.record.empty())
        recorder = std::make_unique<tarn::windowRecorder>(window.Services().recording);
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
    const bool remember = o.script.empty();
    tarn::preferences prefs;
    const std::string prefsPath = tarn::preferences::DefaultPath();
    // A file that cannot be read as preferences (too big, not a regular file) is told once, at
    // start, and left as it is at the end.
    const bool prefsLoaded = remember && prefs.Load(prefsPath);
    if (prefsLoaded) {
        if (prefs.Has("last-file"))
            wiring.Session().Modes().SetLastFileName(prefs.Get("last-file"));
        if (prefs.Has("image-dir")) area.world.imageDirectory = prefs.Get("image-dir");
    }
    tarn::OpenFiles(area.world, o.files);
    tarn::fltkSessionHost host(window, wiring.Session(), o.pace);
    // With TARN_SCRIPT_TRANSCRIPT set, a script's status texts and messages also go to standard
    // output as a headless run writes them, and the view area's size and the views' caption
    // height to standard error: the --size and --captions that give a headless run the same
    // pictures (tests compare the two).
    if (std::getenv("TARN_SCRIPT_TRANSCRIPT")) {
        host.SetTranscript(&std::cout);
        std::cerr << "view area: " << area.clientWidth << 'x' << area.clientHeight
                  << ", captions: " << window.ViewWindow(0).CaptionHeight() << std::endl;
    }
    if (!o.script.empty()) host.Start(script.actions);
    const int status = Fl::run();
    const std::string& lastFile = wiring.Session().Modes().LastFileName();
    if (prefsLoaded && (lastFile != prefs.Get("last-file") ||
                        area.world.imageDirectory != prefs.Get("image-dir"))) {
        prefs.Set("last-file", lastFile);
        prefs.Set("image-dir", area.world.imageDirectory);
        prefs.Save(prefsPath);
    }
    if (recorder && !recorder->Finish(o.record)) return 1;
    if (!o.script.empty() && host.Status() != 0) {
        std::cerr << host.Error() << '\n';
        return host.Status();
    }
    return status;
}

// Preferences of the user's configuration file: defaults that the command line overrides.
void ApplyPreferences(options& o) {
    tarn::preferences prefs;
    if (!prefs.Load(tarn::preferences::DefaultPath())) {
        if (!prefs.LoadError().empty()) std::cerr << prefs.LoadError() << '\n';
        return;
    }
    if (!prefs.GetBool("pointer-warp", true)) o.noPointerWarp = true;
    o.pace = prefs.GetNumber("pace", o.pace, 0, 60);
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
    options opts;
    ApplyPreferences(opts);
    FindShippedFiles();
    // The program's own options and the files to open, then FLTK's usual ones, as Fl::args
    // takes them (its callback could reach the options only through a global).
    int i = 1;
    while (i < argc) {
        if (ProgramOption(opts, argc, argv, i) > 0) continue;
        if (Fl::arg(argc, argv, i) == 0) break;
    }
    if (i < argc) {
        const std::string why = std::string("unknown option ") + argv[i];
        return Usage(why.c_str());
    }
    if (opts.bad) {
        const std::string why = !opts.badWhy.empty() ? opts.badWhy
                                : opts.badOption.empty()
                                    ? std::string("an option lacks its value or has a wrong one")
                                    : opts.badOption + " lacks its value or has a wrong one";
        return Usage(why.c_str());
    }
    if (const char* why = BadCombination(opts)) return Usage(why);
    if (opts.headless) {
        tarn::headlessRun run;
        run.script = opts.script;
        run.files = opts.files;
        run.exports = opts.exports;
        run.width = opts.width;
        run.height = opts.height;
        run.captionHeight = opts.captionHeight;
        run.shading = opts.shading;
        return tarn::RunHeadlessProgram(run, std::cerr, opts.quiet ? nullptr : &std::cout);
    }
    return RunWindow(opts);
}
