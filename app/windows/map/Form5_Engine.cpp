// The map window, steps ① and ②: starting the engine and loading its results.
#include "windows/map/Form5.h"

#include "model/ResultFileReader.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "ui/DialogService.h"
#include "ui/Events.h"
#include "windows/map/EngineProgram.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <vector>

namespace {

struct PointCounts {
    int x, y;
};

// The header counts of a result file, when it can be opened and its header is complete.
std::optional<PointCounts> headerCounts(const QString &name)
{
    ResultFileReader reader;
    if (!reader.open(name))
        return std::nullopt;
    return PointCounts { reader.headerCountX(), reader.headerCountY() };
}

// The tenfold grid read aside, so that a file found incomplete half-way leaves the survey's grid as
// it was: the value layer of DoseGrid, X outer.
struct StagedDoseValues {
    std::vector<double> values
        = std::vector<double>(std::size_t(DoseCellGrid::Size) * DoseCellGrid::Size, 0.0);

    GridView view()
    {
        return GridView(values.data(), { DoseCellGrid::Size, DoseCellGrid::Size }, DoseCellGrid::Size, 1);
    }
    // Puts every value, zeros included, into `target`.
    void copyTo(const GridView &target) const
    {
        for (int x = 0; x < DoseCellGrid::Size; ++x)
            for (int y = 0; y < DoseCellGrid::Size; ++y)
                target(x, y) = values[std::size_t(x) * DoseCellGrid::Size + std::size_t(y)];
    }
};

// Reads one result file into `target`: the refined grid of the survey's `counts` points from
// (0, 0) on, each value limited to [low, high]. Why it failed, naming the file and the line, when
// the file holds a line that is no number; else false on any failure, including a header with
// other counts and counts whose grid would not fit the target.
struct ResultRead {
    bool complete = false;
    QString brokenLine; // set when a complete line is no number
};

ResultRead readResultFile(
    const QString &name, int factor, PointCounts counts, const GridView &target, double low, double high)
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

void Form5::Command13_Click()
{
    // Owned by the window and not waited for: the window stays usable while the engine runs, and
    // a failed run is reported when it ends.
    auto *engine = new QProcess(this);
    if (!EngineProgram::start(*engine)) {
        delete engine;
        Dialogs().message(QStringLiteral("補間計算プログラムを起動できませんでした。\n%1")
                              .arg(QDir::toNativeSeparators(EngineProgram::path())),
            MessageStyle::Warning);
        return;
    }
    connect(engine, &QProcess::finished, this, [this, engine] {
        engineFinished(*engine);
        engine->deleteLater();
    });
    Command14->setEnabled(true);
    Command14->setFocus();
}

void Form5::engineFinished(QProcess &engine)
{
    const QString reason = EngineProgram::failureReason(engine);
    if (!reason.isEmpty())
        Dialogs().message(QStringLiteral("補間計算に失敗しました。\n%1").arg(reason), MessageStyle::Warning);
}

ResultLoad Form5::loadResults()
{
    SurveyRecord &r = Survey();
    // Results of another grid would draw a wrong map: refused before the grids are cleared, so
    // that what was loaded before stays.
    const PointCounts counts { r.PointCountX.toInt(), r.PointCountY.toInt() };
    for (const QString &name : { WorkFiles::TenFoldResult, WorkFiles::HundredFoldResult }) {
        const std::optional<PointCounts> header = headerCounts(name);
        if (header && (header->x != counts.x || header->y != counts.y))
            return ResultLoad::Mismatch;
    }
    // Both files are read aside first: a file missing or cut short (the engine still writing, or
    // the files of an earlier load already deleted) leaves the grids loaded before, so the levels
    // still draw.
    const double low = r.DoseMin.toDouble();
    const double high = r.DoseMax.toDouble();
    // The hundredfold grid is read into a fresh, zeroed grid that replaces the survey's whole:
    // no 50 MB clearing and copying.
    StagedDoseValues tenFold;
    m_resultProblem.clear();
    ResultRead read = readResultFile(WorkFiles::TenFoldResult, 10, counts, tenFold.view(), low, high);
    std::optional<FineCellGrid> hundredFold;
    if (read.complete) {
        processPendingEvents();
        hundredFold.emplace();
        read = readResultFile(
            WorkFiles::HundredFoldResult, 100, counts, fineGridView(*hundredFold), low, high);
    }
    if (!read.brokenLine.isEmpty()) {
        m_resultProblem = read.brokenLine;
        return ResultLoad::Broken;
    }
    if (!read.complete)
        return ResultLoad::NotFinished;
    processPendingEvents();

    tenFold.copyTo(doseValueView(r));
    r.FineGrid = std::move(*hundredFold);
    processPendingEvents();

    WorkFiles::deleteResults();
    for (int k = 1; k <= LevelCount; ++k)
        levelButton(k)->setEnabled(true);
    Command12->setEnabled(true);
    enableRepairCommand(true);
    chooseDisplayStyle(MapDisplayStyle::Curves);
    return ResultLoad::Loaded;
}

void Form5::Command14_Click()
{
    switch (loadResults()) {
    case ResultLoad::NotFinished:
        Dialogs().message(QStringLiteral(" まだ補間計算が終わっていません "), MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Mismatch:
        Dialogs().message(QStringLiteral(" 処理結果の点数が測定点の数と一致しません。読み込みませんでした "),
            MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Broken:
        Dialogs().message(
            QStringLiteral(" 処理結果が正しくありません。読み込みませんでした \n%1").arg(m_resultProblem),
            MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Loaded:
        Dialogs().message(QStringLiteral(" ***  処理結果を読み込みました  *** "), MessageStyle::Ok);
        Text15->setFocus();
        return;
    }
}
