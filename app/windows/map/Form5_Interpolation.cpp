// The map window's interpolation options: the monotone method for the engine run
// ("形状保存補間"), the refined grid saved as CSV ("補間格子をCSVで保存…") and the cross-check's
// rings ("交差検証").
#include "windows/map/Form5.h"

#include "model/CellMask.h"
#include "model/CrossCheck.h"
#include "model/RefinedGridCsv.h"
#include "model/SafeFileWrite.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/CrossCheckRings.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

namespace {

const QString UncertainMessage = QStringLiteral("ここは補間が不確かです。近くを追加測定して下さい");

// Names each point by its 1-based grid position and joins them with "、": points at (0, 2) and (4,
// 0) read "X1 Y3、X5 Y1".
QString pointNames(const std::vector<CrossCheck::Point> &points)
{
    QStringList names;
    for (const CrossCheck::Point &point : points)
        names << QStringLiteral("X%1 Y%2").arg(point.x + 1).arg(point.y + 1);
    return names.join(QStringLiteral("、"));
}

} // namespace

void Form5::createInterpolationOptions()
{
    // Beside "ステップ ①": the method of the run that button starts.
    MonotoneCheck = new QCheckBox(QStringLiteral("形状保存補間"), this);
    placeTwips(MonotoneCheck, 6120, 270, 1620, 300);
    MonotoneCheck->setToolTip(QStringLiteral("補間した値が隣り合う測定値の範囲を超えない補間で計算します"));
    // First in the row below the map.
    GridCsvButton = newButton(QStringLiteral("補間格子をCSVで保存…"), 7800, 10230, 2280, 330);
    GridCsvButton->setAutoDefault(true);
    // Beside "ステップ ②": it judges the results that step loads.
    CrossCheckCheck = new QCheckBox(QStringLiteral("交差検証"), this);
    placeTwips(CrossCheckCheck, 6120, 1335, 1620, 300);
    CrossCheckCheck->setToolTip(
        QStringLiteral("各測定点を除いて補間した値が測定値と 2 倍以上違う点を丸で囲みます"));
    MonotoneCheck->setObjectName(QStringLiteral("MonotoneCheck"));
    GridCsvButton->setObjectName(QStringLiteral("GridCsvButton"));
    CrossCheckCheck->setObjectName(QStringLiteral("CrossCheckCheck"));
    connect(GridCsvButton, &QPushButton::clicked, this, &Form5::GridCsvButton_Click);
    connect(CrossCheckCheck, &QCheckBox::clicked, this, &Form5::CrossCheckCheck_Click);
}

// An unchecked box means the spline method; the box alone decides which method the next run uses.
engine::InterpolationMethod Form5::chosenMethod() const
{
    return MonotoneCheck->isChecked() ? engine::InterpolationMethod::Monotone
                                      : engine::InterpolationMethod::Spline;
}

// Any method other than Monotone leaves the box unchecked.
void Form5::chooseMethod(engine::InterpolationMethod method)
{
    MonotoneCheck->setChecked(method == engine::InterpolationMethod::Monotone);
}

// The outcome goes back to the caller, which reports a failure with its reason.
SafeWriteOutcome Form5::saveRefinedGrid(const QString &path) const
{
    const SurveyRecord &r = Survey();
    return writeFileSafely(path,
        RefinedGridCsv::write(doseValueView(r), CrossCheck::measuredValues(r), r.MeshSpacingCm.toDouble(),
            CellMask::of(r.Measured)));
}

void Form5::GridCsvButton_Click()
{
    // Without loaded results, the button only warns, and no file dialog opens.
    if (!resultsLoaded()) {
        Dialogs().message(QStringLiteral(" 処理結果を読み込んでから保存して下さい "), MessageStyle::Warning);
        return;
    }
    const QString path = Dialogs().saveFileName(this, QStringLiteral("補間格子をCSVで保存"),
        QDir::current().filePath(QStringLiteral("補間格子.csv")), QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // A failed write warns with the outcome's reason; a successful save shows no message.
    if (const SafeWriteOutcome written = saveRefinedGrid(path); !written)
        Dialogs().message(
            QStringLiteral(" 補間格子を保存できません：%1 ").arg(written.reason), MessageStyle::Warning);
}

std::vector<CrossCheck::Point> Form5::uncertainPoints() const
{
    const SurveyRecord &r = Survey();
    // Once results are loaded, the check uses the method they were refined with (r.RefinedBy), so
    // the rings judge the figures on the map. Before that, it uses the method the box currently
    // chooses.
    return CrossCheck::of(CrossCheck::measuredValues(r), resultsLoaded() ? r.RefinedBy : chosenMethod())
        .uncertain();
}

void Form5::showCrossCheckRings()
{
    CanvasPicture &picture = Picture1->picture();
    // Old rings go first, so an unchecked box leaves the map without rings and a redraw never
    // stacks them.
    removeCrossCheckRings(picture);
    if (!CrossCheckCheck->isChecked())
        return;
    std::vector<QPoint> rings;
    // Rings take the points' 0-based grid indices as they are, unlike the 1-based names in the
    // message.
    for (const CrossCheck::Point &point : uncertainPoints())
        rings.emplace_back(point.x, point.y);
    drawCrossCheckRings(picture, rings);
}

void Form5::CrossCheckCheck_Click()
{
    // Rings are redrawn before any message. Unchecking only clears them and shows nothing.
    showCrossCheckRings();
    if (!CrossCheckCheck->isChecked())
        return;
    const std::vector<CrossCheck::Point> uncertain = uncertainPoints();
    // With no uncertain point, a plain OK message says so. Otherwise a warning lists every
    // uncertain point.
    if (uncertain.empty()) {
        Dialogs().message(
            QStringLiteral(" 交差検証：どの測定点も、他の点から補間した値との違いは 2 倍以内です "),
            MessageStyle::Ok);
        return;
    }
    Dialogs().message(
        QStringLiteral(" 交差検証：%1 では、他の点から補間した値が測定値と 2 倍以上違います。\n%2 ")
            .arg(pointNames(uncertain), UncertainMessage),
        MessageStyle::Warning);
}
