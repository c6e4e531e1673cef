#include "model/InProcessRefinement.h"

#include "model/RefinedGrids.h"
#include "model/ResultFileReader.h"
#include "model/SurveyRecord.h"

#include "EngineRun.h"
#include "ResultFormat.h"

#include <QFile>

#include <cmath>
#include <exception>
#include <vector>

namespace {

// Code that ran before in the process (Qt's drawing and start-up) can leave the upper halves of
// the vector registers in use. The engine's code, built for the baseline instruction set, then
// pays a state transition on every call into the maths library's AVX code: 6 million
// exponentials took three times as long as in sub_kelvo. Clearing the upper halves before the
// refinement avoids it; a processor without AVX has no such state.
void clearUpperVectorHalves()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ volatile("vzeroupper");
#endif
}

// Refined lines are put into the grid this many at a time, row by row: the grid keeps X
// fastest, so a line (one X, every Y) alone would touch a cache line per element.
constexpr int LinesPerBlock = 8;

// One refined grid into `target`: each value as the engine's field says it, limited to
// [low, high]. False when stopped or when the engine's writing would have failed.
bool refineInto(const engine::MeasuredGrid &logarithms, int factor, engine::InterpolationMethod method,
    const GridView &target, double low, double high, const std::function<bool()> &keepGoing)
{
    const int lastX = factor * (logarithms.countX - 1);
    std::vector<double> block; // line j of the block at j · count
    int blockStart = 0;
    return engine::refineGrid(
        logarithms, factor,
        [&](int x, const float *values, int count) {
            if (!keepGoing())
                return false;
            if (count <= 0)
                return true;
            block.resize(std::size_t(LinesPerBlock) * std::size_t(count));
            double *held = &block[std::size_t(x - blockStart) * std::size_t(count)];
            // The numbers the fields stand for, as the reader takes them from the text; the rare
            // field beyond that (a sign, a huge exponent) goes through the text itself.
            engine::fieldNumbers(values, count, held);
            for (int y = 0; y < count; ++y) {
                if (!std::isnan(held[y]))
                    continue;
                char field[engine::ResultValueWidth];
                engine::formatResultValue(values[y], field);
                // The engine writes only numbers; the reader's refusal is kept all the same.
                if (!readResultField(field, field + engine::ResultValueWidth, held[y]))
                    return false;
            }
            // A loop of its own, which the compiler turns into vector minimum and maximum.
            for (int y = 0; y < count; ++y)
                held[y] = limitedResultValue(held[y], low, high);
            const int lines = x - blockStart + 1;
            if (lines < LinesPerBlock && x < lastX)
                return true;
            // The block into the grid through one address per row: the view checks its first and
            // last element.
            static_cast<void>(target(x, count - 1));
            double *row = &target(blockStart, 0);
            for (int y = 0; y < count; ++y, row += target.strideY())
                for (int j = 0; j < lines; ++j)
                    row[j * target.strideX()] = block[std::size_t(j) * std::size_t(count) + std::size_t(y)];
            blockStart = x + 1;
            return true;
        },
        method);
}

} // namespace

InProcessRefinement::Outcome InProcessRefinement::refineInto(SurveyRecord &survey, const QString &engineInput,
    const std::function<bool()> &keepGoing, engine::InterpolationMethod method)
{
    Outcome outcome;
    std::optional<RefinedGrids> grids;
    clearUpperVectorHalves();
    try {
        const engine::MeasuredGrid logarithms
            = engine::readLogarithms(QFile::encodeName(engineInput).toStdString());
        const double low = survey.DoseMin.toDouble();
        const double high = survey.DoseMax.toDouble();
        grids = RefinedGrids::filled([&](const GridView &tenFold, const GridView &hundredFold) {
            return ::refineInto(logarithms, 10, method, tenFold, low, high, keepGoing)
                && ::refineInto(logarithms, 100, method, hundredFold, low, high, keepGoing);
        });
    } catch (const std::exception &error) {
        // The engine's reasons, as sub_kelvo prints them.
        outcome.step = Outcome::Step::Failed;
        outcome.problem = QString::fromUtf8(error.what());
        return outcome;
    }
    if (!grids) {
        outcome.step = Outcome::Step::Stopped;
        return outcome;
    }
    grids->moveInto(survey);
    survey.RefinedBy = method;
    return outcome;
}
