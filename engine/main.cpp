#include "EngineRun.h"

#include <iostream>

// sub_kelvo takes no arguments and works on the files of the current folder.
int main()
{
    return engine::runEngine(".", std::cout, std::cerr);
}
