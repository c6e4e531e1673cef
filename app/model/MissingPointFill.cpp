/*
 * Fills negative (missing) values within [0, lastX] × [0, lastY] with fillLine. The two edge
 * columns go first, then every row, so each row comes after the columns holding its ends.
 */
#include "model/MissingPointFill.h"

MissingPointFill::Outcome MissingPointFill::fill(Grid &values, int lastX, int lastY)
{
    bool anyMissing = false;
    for (int i = 0; i <= lastX; ++i)
        for (int j = 0; j <= lastY; ++j)
            anyMissing = anyMissing || values[i][j] < 0;
    if (!anyMissing)
        return Outcome::NothingMissing;
    // Corners are checked only once a gap is found. When one is missing, the grid is left
    // untouched.
    if (values[0][0] < 0 || values[lastX][0] < 0 || values[0][lastY] < 0 || values[lastX][lastY] < 0)
        return Outcome::CornerMissing;

    for (int column : { 0, lastX })
        fillLine(lastY, [&](int j) -> double & { return values[column][j]; });
    for (int row = 0; row <= lastY; ++row)
        fillLine(lastX, [&](int i) -> double & { return values[i][row]; });
    return Outcome::Filled;
}
