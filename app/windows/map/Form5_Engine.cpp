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
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

struct PointCounts {
    int x, y;
};

// Reads one result file into `target`: the refined grid of `counts` points (the file's own
// header counts when none are given), each value limited to [low, high]. False on any failure,
// including counts whose grid would not fit the arrays.
bool readResultFile(const QString &name, int factor, std::optional<PointCounts> counts, int arraySize,
    const GridView &target, double low, double high)
{
    ResultFileReader reader;
    if (!reader.open(name))
        return false;
    const int countX = counts ? counts->x : reader.headerCountX();
    const int countY = counts ? counts->y : reader.headerCountY();
    const int maxCount = (arraySize - 1) / factor + 1;
    if (countX < 1 || countY < 1 || countX > maxCount || countY > maxCount)
        return false;
    const bool complete
        = reader.readGrid(factor * (countX - 1) + 1, factor * (countY - 1) + 1, target, low, high);
    reader.close();
    return complete;
}

} // namespace

void Form5::Command13_Click()
{
    if (!EngineProgram::startDetached()) {
        Dialogs().message(QStringLiteral("補間計算プログラムを起動できませんでした。\n%1")
                              .arg(QDir::toNativeSeparators(EngineProgram::path())),
            MessageStyle::Warning);
        return;
    }
    Command14->setEnabled(true);
    Command14->setFocus();
}

ResultLoad Form5::loadResults()
{
    SurveyRecord &r = Survey();
    for (int y = 0; y < DoseCellGrid::Size; ++y)
        for (int x = 0; x < DoseCellGrid::Size; ++x)
            r.DoseGrid(0, x, y) = 0;
    r.FineGrid.fill(0);
    processPendingEvents();

    const double low = r.DoseMin.toDouble();
    const double high = r.DoseMax.toDouble();
    // The tenfold grid has the survey's point counts; the hundredfold one its header's.
    bool loaded = readResultFile(WorkFiles::TenFoldResult, 10,
        PointCounts { r.PointCountX.toInt(), r.PointCountY.toInt() }, DoseCellGrid::Size, doseValueView(r),
        low, high);
    if (loaded) {
        processPendingEvents();
        loaded = readResultFile(
            WorkFiles::HundredFoldResult, 100, std::nullopt, FineCellGrid::Size, fineGridView(r), low, high);
    }
    if (!loaded)
        return ResultLoad::NotFinished;
    processPendingEvents();

    WorkFiles::deleteResults();
    for (int k = 1; k <= LevelCount; ++k)
        levelButton(k)->setEnabled(true);
    Command12->setEnabled(true);
    Command21->setEnabled(true);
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
    case ResultLoad::Loaded:
        Dialogs().message(QStringLiteral(" ***  処理結果を読み込みました  *** "), MessageStyle::Ok);
        Text15->setFocus();
        return;
    }
}
