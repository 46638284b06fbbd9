// tarn_headless_run SCRIPT [--transcript]: replays a session script with no display, as
// `tarn --headless --script SCRIPT` does, without the window layer being built. With
// --transcript the session's status texts and messages go to standard output.
#include <cstring>
#include <iostream>

#include "shell/headless/headless_session.h"

int main(int argc, char** argv) {
    const bool transcript = argc == 3 && std::strcmp(argv[2], "--transcript") == 0;
    if (argc != 2 && !transcript) {
        std::cerr << "usage: tarn_headless_run SCRIPT [--transcript]\n";
        return 2;
    }
    return tarn::RunHeadlessSession(argv[1], std::cerr, transcript ? &std::cout : nullptr);
}
