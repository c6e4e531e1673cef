#include "EngineRun.h"

#include <iostream>

// sub_kelvo takes no arguments and works on the files of the current folder.
int main()
{
    return runEngine(".", std::cout, std::cerr);
}
