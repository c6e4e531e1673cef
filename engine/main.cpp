#include "EngineRun.h"

#include <csignal>
#include <iostream>

// sub_kelvo takes no arguments and works on the files of the current folder.
int main()
{
    // A write beyond the file size limit (`ulimit -f`) then fails with EFBIG, reported and
    // cleaned up as a full disk is, instead of ending the engine with its temporaries left.
    std::signal(SIGXFSZ, SIG_IGN);
    return engine::runEngine(".", std::cout, std::cerr);
}
