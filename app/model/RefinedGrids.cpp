#include "model/RefinedGrids.h"

#include "model/ResultFileReader.h"
#include "model/SurveyGrids.h"
#include "model/WorkFiles.h"

namespace {

// The header counts of a result file, when it can be opened and its header is complete.
std::optional<RefinedGrids::PointCounts> headerCounts(const QString &name)
{
    ResultFileReader reader;
    if (!reader.open(name))
        return std::nullopt;
    return RefinedGrids::PointCounts { reader.headerCountX(), reader.headerCountY() };
}

// Reads one result file into `target`: the refined grid of the survey's `counts` points from
// (0, 0) on, each value limited to [low, high]. Incomplete on any failure, including a header with
// other counts and counts whose grid would not fit the target; a complete line that is no number
// is named, with the file, in `brokenLine`.
struct ResultRead {
    bool complete = false;
    QString brokenLine;
};

ResultRead readResultFile(const QString &name, int factor, RefinedGrids::PointCounts counts,
    const GridView &target, double low, double high)
{
    ResultFileReader reader;
    const auto failed = [&] {
        if (reader.problem() != ResultFileReader::Problem::NotANumber)
            return ResultRead {};
        return ResultRead { false, QStringLiteral("%1 の %2").arg(name, reader.problemText()) };
    };
    if (!reader.open(name))
        return failed();
    if (reader.headerCountX() != counts.x || reader.headerCountY() != counts.y)
        return {};
    const GridSize size = target.size();
    if (counts.x < 1 || counts.y < 1 || counts.x > (size.x - 1) / factor + 1
        || counts.y > (size.y - 1) / factor + 1)
        return {};
    if (!reader.readGrid(factor * (counts.x - 1) + 1, factor * (counts.y - 1) + 1, target, low, high))
        return failed();
    return { true, QString() };
}

} // namespace

RefinedGrids::RefinedGrids()
    : m_tenFold(std::size_t(DoseCellGrid::Size) * DoseCellGrid::Size, 0.0)
{
}

GridView RefinedGrids::tenFoldView()
{
    return GridView(m_tenFold.data(), { DoseCellGrid::Size, DoseCellGrid::Size }, DoseCellGrid::Size, 1);
}

std::optional<RefinedGrids> RefinedGrids::filled(const Fill &fill)
{
    RefinedGrids grids;
    if (!fill(grids.tenFoldView(), fineGridView(grids.m_hundredFold)))
        return std::nullopt;
    return grids;
}

RefinedGrids::Read RefinedGrids::read(const QString &tenFoldFile, const QString &hundredFoldFile,
    PointCounts counts, double low, double high, const std::function<void()> &betweenSteps)
{
    Read result;
    // Results of another grid would draw a wrong map: refused before anything is read.
    for (const QString &name : { tenFoldFile, hundredFoldFile }) {
        const std::optional<PointCounts> header = headerCounts(name);
        if (header && (header->x != counts.x || header->y != counts.y)) {
            result.outcome = ResultLoad::Mismatch;
            return result;
        }
    }
    // The hundredfold grid is read into a fresh, zeroed grid that replaces the survey's whole:
    // no 50 MB clearing and copying.
    RefinedGrids grids;
    ResultRead file = readResultFile(tenFoldFile, 10, counts, grids.tenFoldView(), low, high);
    if (file.complete) {
        if (betweenSteps)
            betweenSteps();
        file = readResultFile(hundredFoldFile, 100, counts, fineGridView(grids.m_hundredFold), low, high);
    }
    if (!file.brokenLine.isEmpty()) {
        result.outcome = ResultLoad::Broken;
        result.problem = file.brokenLine;
        return result;
    }
    if (!file.complete)
        return result;
    result.outcome = ResultLoad::Loaded;
    result.grids.emplace(std::move(grids));
    return result;
}

void RefinedGrids::moveInto(SurveyRecord &record)
{
    const GridView target = doseValueView(record);
    for (int x = 0; x < DoseCellGrid::Size; ++x)
        for (int y = 0; y < DoseCellGrid::Size; ++y)
            target(x, y) = m_tenFold[std::size_t(x) * DoseCellGrid::Size + std::size_t(y)];
    record.FineGrid = std::move(m_hundredFold);
}

RefinedGrids::Read RefinedGrids::loadInto(SurveyRecord &record, const std::function<void()> &betweenSteps)
{
    // Both files are read aside first: results of another grid are refused, and a file missing
    // or cut short (the engine still writing, or the files of an earlier load already deleted)
    // leaves the grids loaded before, so the levels still draw.
    Read read = RefinedGrids::read(WorkFiles::TenFoldResult, WorkFiles::HundredFoldResult,
        { record.PointCountX.toInt(), record.PointCountY.toInt() }, record.DoseMin.toDouble(),
        record.DoseMax.toDouble(), betweenSteps);
    if (read.outcome != ResultLoad::Loaded)
        return read;
    if (betweenSteps)
        betweenSteps();
    read.grids->moveInto(record);
    read.grids.reset();
    if (betweenSteps)
        betweenSteps();
    WorkFiles::deleteResults();
    return read;
}
