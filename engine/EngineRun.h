#pragma once

#include "InterpolationMethod.h"
#include "MeasuredGrid.h"

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace engine {

// The work files of a run, in the run's folder.
inline constexpr char MeasuredGridName[] = "B2F.dat";
inline constexpr char TenFoldName[] = "F2B_10.dat";
inline constexpr char HundredFoldName[] = "F2B_100.dat";

// One run of sub_kelvo in the given folder: reads "B2F.dat", refines its logarithms by 10 and by
// 100 and writes "F2B_10.dat" (complete and closed before the second grid is started) and then
// "F2B_100.dat", after removing the temporary files a killed earlier run left (StaleTemporaries).
// Progress texts go to console; a failure prints one line to errors, writes no
// further result file and returns a non-zero status. Returns the process exit status.
int runEngine(const std::filesystem::path &folder, std::ostream &console, std::ostream &errors,
    InterpolationMethod method = InterpolationMethod::Spline);

// The measured grid of the input file, its values replaced by their logarithms (see
// MeasuredGrid::takeLogarithms): what both refinements start from.
MeasuredGrid readLogarithms(const std::filesystem::path &measuredGrid); // throws EngineError

// Refines logarithms by factor with the method and hands the exponentials to `line`, one refined X index at a
// time in order: `values` holds the refinedCountY values of X index i. Stops as soon as `line`
// returns false, and then returns false. The one refinement behind the result files and the
// batch mode's refinement in its own process.
using RefinedLine = std::function<bool(int i, const float *values, int count)>;
bool refineGrid(const MeasuredGrid &logarithms, int factor, const RefinedLine &line,
    InterpolationMethod method = InterpolationMethod::Spline);

// Refines logarithms by factor with the method and writes the exponentials as the result file
// target.
void writeRefinedGrid(const MeasuredGrid &logarithms, int factor, const std::filesystem::path &target,
    InterpolationMethod method = InterpolationMethod::Spline);

} // namespace engine
