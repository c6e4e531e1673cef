/*
 * Runs the engine over one folder. It reads the measured grid as logarithms, refines it tenfold
 * and then hundredfold with the chosen method, and writes each refined grid line by line with
 * exponentials taken. refineGrid passes each line to a callback that may stop it early, but
 * writeRefinedGrid's callback never does. Failures arrive as exceptions and end as one stderr line
 * and exit status 1.
 */
#include "EngineRun.h"

#include "EngineError.h"
#include "GridRefiner.h"
#include "MeasuredGridReader.h"
#include "ResultFileWriter.h"
#include "StaleTemporaries.h"

#include <cmath>
#include <exception>
#include <ostream>
#include <vector>

namespace engine {

namespace {
constexpr const char *Title = " ---   スプライン補間計算   ---";
constexpr const char *MonotoneTitle = " ---   形状保存補間計算   ---";
}

MeasuredGrid readLogarithms(const std::filesystem::path &measuredGrid)
{
    MeasuredGrid grid = readMeasuredGrid(measuredGrid);
    grid.takeLogarithms();
    return grid;
}

bool refineGrid(
    const MeasuredGrid &logarithms, int factor, const RefinedLine &line, InterpolationMethod method)
{
    GridRefiner refiner(logarithms, factor, method);
    // One buffer of refinedCountY values is reused for every line along X, so memory holds one
    // line whatever the factor.
    std::vector<float> values(refiner.refinedCountY());
    const int count = static_cast<int>(values.size());
    for (int i = 0; i < refiner.refinedCountX(); ++i) {
        refiner.lineAtX(i, values.data());
        // Every refined point gets its exponential, also where the dose(rate) is 1 or less.
        for (float &value : values)
            value = std::exp(value);
        // A false return stops here: the remaining lines are not computed and the result is false.
        if (!line(i, values.data(), count))
            return false;
    }
    return true;
}

void writeRefinedGrid(const MeasuredGrid &logarithms, int factor, const std::filesystem::path &target,
    InterpolationMethod method)
{
    ResultFileWriter writer(target);
    // The header carries the measured counts, not the refined ones.
    writer.writeCounts(logarithms.countX, logarithms.countY);
    refineGrid(
        logarithms, factor,
        [&writer](int, const float *values, int count) {
            writer.writeValues(values, count);
            return true;
        },
        method);
    // Reached only after every line was written; an exception thrown while refining skips it.
    writer.commit();
}

int runEngine(const std::filesystem::path &folder, std::ostream &console, std::ostream &errors,
    InterpolationMethod method)
{
    const char *title = method == InterpolationMethod::Monotone ? MonotoneTitle : Title;
    console << "\n\n" << title << "\n --- しばらくお待ちください ---\n\n" << std::flush;
    removeStaleTemporaries(folder);
    try {
        const MeasuredGrid grid = readLogarithms(folder / MeasuredGridName);
        // If the hundredfold grid fails, the tenfold file has already been written, yet the exit
        // status is 1.
        writeRefinedGrid(grid, 10, folder / TenFoldName, method);
        writeRefinedGrid(grid, 100, folder / HundredFoldName, method);
    } catch (const EngineError &error) {
        errors << "sub_kelvo: " << error.what() << std::endl;
        return 1;
    } catch (const std::exception &error) {
        // Not expected (the reader admits only grids the splines can take); still one clear line.
        errors << "sub_kelvo: 補間計算を続けられません（" << error.what() << "）。" << std::endl;
        return 1;
    }
    console << title << "\n ---        計算終了        ---\nStop - Program terminated.\n" << std::flush;
    return 0;
}

} // namespace engine
