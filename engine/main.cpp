#include "EngineArguments.h"
#include "EngineRun.h"

#include <csignal>
#include <iostream>
#include <string>

// sub_kelvo works on the files of the current folder. Its one option, --monotone, chooses the
// monotone method instead of the not-a-knot spline.
int main(int argc, char **argv)
{
    std::string error;
    const std::optional<engine::InterpolationMethod> method
        = engine::parseEngineArguments(argc - 1, argv + 1, error);
    if (!method) {
        std::cerr << "sub_kelvo: " << error << std::endl;
        return engine::ExitUsage;
    }
    // A write beyond the file size limit (`ulimit -f`) then fails with EFBIG, reported and
    // cleaned up as a full disk is, instead of ending the engine with its temporaries left.
    std::signal(SIGXFSZ, SIG_IGN);
    return engine::runEngine(".", std::cout, std::cerr, *method);
}
