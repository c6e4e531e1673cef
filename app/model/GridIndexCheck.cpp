/*
 * Reports an out-of-range grid index on stderr, then ends the program with abort.
 */
#include "model/GridIndexCheck.h"

#include <cstdio>
#include <cstdlib>

void stopOnGridIndexOutOfRange(const char *grid, int x, int y, int sizeX, int sizeY)
{
    std::fprintf(stderr, "kelvo: index (%d, %d) outside %s of %d x %d elements\n", x, y, grid, sizeX, sizeY);
    std::abort();
}
