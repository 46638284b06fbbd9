// tarn_headless_run SCRIPT [--quiet]: replays a session script with no display, as
// `tarn --headless --script SCRIPT` does, without the window layer being built. The session's
// status texts and messages go to standard output unless --quiet is given.
#include <cstring>
#include <iostream>

#include "shell/headless/headless_session.h"

int main(int argc, char** argv) {
    const bool quiet = argc == 3 && std::strcmp(argv[2], "--quiet") == 0;
    if (argc != 2 && !quiet) {
        std::cerr << "usage: tarn_headless_run SCRIPT [--quiet]\n";
        return 2;
    }
    return tarn::RunHeadlessSession(argv[1], std::cerr, quiet ? nullptr : &std::cout);
}
