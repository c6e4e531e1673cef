#pragma once

// Bounds checks of the grids, on in every build type (Q_ASSERT is compiled out of release
// builds): an index off a grid would silently read or write memory of something else, and the
// check costs one comparison per axis.

// Writes which index left which grid to stderr and aborts the program.
[[noreturn]] void stopOnGridIndexOutOfRange(const char *grid, int x, int y, int sizeX, int sizeY);

// Stops the program unless 0 <= x < sizeX and 0 <= y < sizeY.
inline void checkGridIndex(const char *grid, int x, int y, int sizeX, int sizeY)
{
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(sizeX)
        || static_cast<unsigned>(y) >= static_cast<unsigned>(sizeY))
        stopOnGridIndexOutOfRange(grid, x, y, sizeX, sizeY);
}
