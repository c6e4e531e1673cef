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
}

void writeRefinedGrid(const MeasuredGrid &logarithms, int factor, const std::filesystem::path &target)
{
    GridRefiner refiner(logarithms, factor);
    ResultFileWriter writer(target);
    writer.writeCounts(logarithms.countX, logarithms.countY);
    std::vector<float> line(refiner.refinedCountY());
    for (int i = 0; i < refiner.refinedCountX(); ++i) {
        refiner.lineAtX(i, line.data());
        // Every refined point gets its exponential, also where the dose(rate) is 1 or less.
        for (float &value : line)
            value = std::exp(value);
        writer.writeValues(line.data(), static_cast<int>(line.size()));
    }
    writer.commit();
}

int runEngine(const std::filesystem::path &folder, std::ostream &console, std::ostream &errors)
{
    console << "\n\n" << Title << "\n --- しばらくお待ちください ---\n\n" << std::flush;
    removeStaleTemporaries(folder);
    try {
        MeasuredGrid grid = readMeasuredGrid(folder / MeasuredGridName);
        grid.takeLogarithms();
        writeRefinedGrid(grid, 10, folder / TenFoldName);
        writeRefinedGrid(grid, 100, folder / HundredFoldName);
    } catch (const EngineError &error) {
        errors << "sub_kelvo: " << error.what() << std::endl;
        return 1;
    } catch (const std::exception &error) {
        // Not expected (the reader admits only grids the splines can take); still one clear line.
        errors << "sub_kelvo: 補間計算を続けられません（" << error.what() << "）。" << std::endl;
        return 1;
    }
    console << Title << "\n ---        計算終了        ---\nStop - Program terminated.\n" << std::flush;
    return 0;
}

} // namespace engine
