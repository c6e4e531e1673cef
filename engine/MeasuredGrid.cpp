/*
 * Turns the grid's values into natural logarithms in place, after lifting each value of 0 or less
 * to the replacement.
 */
#include "MeasuredGrid.h"

#include <cmath>

namespace engine {

void MeasuredGrid::takeLogarithms()
{
    float smallest = 100000.0f;
    for (float value : values) {
        if (value < smallest && value > 0)
            smallest = value;
    }
    const float replacement = smallest * 0.1f;
    for (float &value : values) {
        if (value < smallest)
            value = replacement;
        value = std::log(value);
    }
}

} // namespace engine
