// Tarn's entry point: the command line, the splash picture, the command tree and the view
// area, the OpenGL check, the main window with the renderer, mouse modes and commands wired to
// it, and the event loop.
#include <FL/Fl.H>

#include <cstring>

#include "app/program_wiring.h"
#include "display/view_area.h"
#include "shell/command_tree.h"
#include "shell/fixed_controls.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/pointer_control.h"
#include "shell/fltk/splash.h"
#include "shell/view_bindings.h"

namespace {

bool gNoPointerWarp = false;
bool gNoSplash = false;

// The program's own options; the rest are FLTK's usual ones.
int ProgramOption(int argc, char** argv, int& i) {
    if (std::strcmp(argv[i], "--no-pointer-warp") == 0) {
        gNoPointerWarp = true;
        ++i;
        return 1;
    }
    if (std::strcmp(argv[i], "--no-splash") == 0) {
        gNoSplash = true;
        ++i;
        return 1;
    }
    (void)argc;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int i = 1;
    if (Fl::args(argc, argv, i, ProgramOption) < argc) {
        Fl::fatal("Options are:\n --no-pointer-warp\n --no-splash\n%s", Fl::help);
    }
    tarn::SetPointerControlEnabled(!gNoPointerWarp && !tarn::PointerWarpDisabledByEnvironment());
    if (!gNoSplash) tarn::ShowSplash(0.8);

    tarn::commandTree tree;
    tarn::BuildCommandTree(tree);
    tarn::viewArea area;
    tarn::PrepareRendering(area);
    if (!tarn::OpenGLAvailable()) {
        tarn::ShowNoOpenGL();
        return tarn::kNoOpenGLExitCode;
    }
    tarn::mainWindow window(tree, area);
    tarn::programWiring wiring(window, tree, area);
    window.ShowMaximised();
    Fl::wait(0.2);
    if (!window.GlUsable()) {
        window.hide();
        tarn::ShowNoOpenGL();
        return tarn::kNoOpenGLExitCode;
    }
    return Fl::run();
}
