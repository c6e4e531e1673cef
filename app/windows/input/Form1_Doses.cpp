// Step ① of the input window: the dose of every grid point, its correction and the fill of
// points left without a value.
#include "windows/input/Form1.h"

#include "model/MissingPointFill.h"
#include "model/NumberPattern.h"
#include "model/PointValue.h"
#include "model/SurveyLimits.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/PointLabel.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/RefusedText.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The largest point indices of the survey's grid.
int lastPointX()
{
    return Survey().Measured.pointsX - 1;
}

int lastPointY()
{
    return Survey().Measured.pointsY - 1;
}

// A typed index; a text that is not one number reads as NaN, which is no grid index.
double typedIndex(const QLineEdit *box)
{
    return readTypedNumber(box->text()).value_or(NAN);
}

} // namespace

void Form1::Text9_Click()
{
    Text9->clear();
}

void Form1::Text10_Click()
{
    Text10->clear();
}

void Form1::Text11_Click()
{
    // The value shown stays and is selected: typing replaces it, Enter keeps it.
    Text11->selectAll();
}

bool Form1::isGridIndex(double value, double last) const
{
    return isWholeNumber(value) && value >= 0 && value <= last;
}

void Form1::showIndexRangeMessage()
{
    Dialogs().message(QStringLiteral(" ポイント番号は、Ｘ軸 0～%1、Ｙ軸 0～%2 の整数を入力して下さい ")
                          .arg(lastPointX())
                          .arg(lastPointY()),
        MessageStyle::Warning);
}

bool Form1::readCurrentPoint(int &i, int &j)
{
    const double x = typedIndex(Text9);
    const double y = typedIndex(Text10);
    if (!isGridIndex(x, lastPointX()) || !isGridIndex(y, lastPointY()))
        return false;
    i = int(x);
    j = int(y);
    return true;
}

// Enter in an index box: the current point moves along that axis and the next box opens, emptied.
void Form1::takeIndex(QLineEdit *indexBox, bool alongX, QLineEdit *nextBox)
{
    const double index = typedIndex(indexBox);
    if (!isGridIndex(index, alongX ? lastPointX() : lastPointY())) {
        showIndexRangeMessage();
        keepForCorrection(indexBox);
        return;
    }
    const GridPoint was = m_walk.current().value_or(GridPoint { 0, 0 });
    if (alongX) {
        m_walk.select({ int(index), was.j });
    } else {
        // The X index as typed, also when its box was left without Enter.
        const double x = typedIndex(Text9);
        m_walk.select({ isGridIndex(x, lastPointX()) ? int(x) : was.i, int(index) });
    }
    // The Y box is typed next; the dose box keeps the chosen point's value for correction.
    if (alongX)
        nextBox->clear();
    nextBox->setFocus();
}

void Form1::Text9_KeyDown(int keyCode)
{
    if (keyCode == EnterKeyCode)
        takeIndex(Text9, true, Text10);
}

void Form1::Text10_KeyDown(int keyCode)
{
    if (keyCode == EnterKeyCode)
        takeIndex(Text10, false, Text11);
}

void Form1::Text11_KeyDown(int keyCode)
{
    if (keyCode != EnterKeyCode)
        return;
    int i = 0, j = 0;
    if (!readCurrentPoint(i, j)) {
        showIndexRangeMessage();
        return;
    }
    MeasuredPoint point;
    // The value as shown, untouched: the point keeps its value exactly, not the rounded text.
    const bool shownValue = m_walk.current() == std::optional<GridPoint>(GridPoint { i, j })
        && m_walk.point({ i, j }).hasValue() && Text11->text() == m_shownDose;
    const DoseEntry entry = shownValue ? DoseEntry::Stored : readTypedDose(Text11->text(), point);
    if (shownValue)
        point = m_walk.point({ i, j });
    switch (entry) {
    case DoseEntry::Stored:
    case DoseEntry::Cleared:
        break;
    case DoseEntry::Negative:
        Text11->clear();
        return;
    case DoseEntry::NotANumber:
    case DoseEntry::TooLarge:
        // The user corrects the typed text (or retypes it in a larger unit).
        keepForCorrection(Text11);
        return;
    case DoseEntry::NotAPoint:
        return;
    }
    // The indices in the boxes name the point, also when typed without Enter.
    if (m_walk.current() != std::optional<GridPoint>(GridPoint { i, j }))
        m_walk.select({ i, j });
    m_walk.enter(point);
    if (m_walk.current())
        Text11->setFocus();
    else
        Command3->setFocus();
}

Form1::DoseEntry Form1::readTypedDose(const QString &text, MeasuredPoint &point)
{
    const PointValueReading reading = readPointValue(text);
    switch (reading.status) {
    case PointValueReading::Status::Value:
    case PointValueReading::Status::NotMeasured:
    case PointValueReading::Status::BelowLimit:
        point = reading.point();
        return DoseEntry::Stored;
    case PointValueReading::Status::Empty:
        Dialogs().message(QStringLiteral(" この点の線量(率)を未入力とします "), MessageStyle::Ok);
        point = MeasuredPoint();
        return DoseEntry::Cleared;
    case PointValueReading::Status::Negative:
        Dialogs().message(reading.refusal(), MessageStyle::Warning);
        return DoseEntry::Negative;
    case PointValueReading::Status::TooLarge:
        Dialogs().message(reading.refusal(Survey().DoseUnit), MessageStyle::Warning);
        return DoseEntry::TooLarge;
    case PointValueReading::Status::Invalid:
        break;
    }
    Dialogs().message(reading.refusal(), MessageStyle::Warning);
    return DoseEntry::NotANumber;
}

Form1::DoseEntry Form1::storeTypedDose(int i, int j, const QString &text)
{
    if (!m_walk.contains({ i, j })) {
        showIndexRangeMessage();
        return DoseEntry::NotAPoint;
    }
    MeasuredPoint point;
    const DoseEntry entry = readTypedDose(text, point);
    if (entry == DoseEntry::Stored || entry == DoseEntry::Cleared)
        m_walk.change({ { i, j, m_walk.point({ i, j }), point } }, m_walk.current());
    return entry;
}

void Form1::openPointCommands()
{
    Command3->setEnabled(true);
    Command9->setEnabled(true);
    Command19->setEnabled(true);
}

void Form1::pickPoint(QPointF user)
{
    const int i = int(std::floor((user.x() + 30) / 100));
    const int j = int(std::floor((user.y() + 30) / 100));
    if (i < 0 || i > lastPointX() || j < 0 || j > lastPointY())
        return;
    selectPoint(i, j);
    Text11->setFocus();
}

void Form1::selectPoint(int i, int j)
{
    m_walk.select({ i, j });
}

void Form1::Command9_Click()
{
    redrawPointLabels();
    Text9->setEnabled(true);
    Text10->setEnabled(true);
    m_walk.setOpen(true);
    Survey().Window.EditTool = 0;
    m_walk.select({ 0, 0 });
    Text11->setFocus();
}

bool Form1::reportMissingPoint()
{
    const std::optional<GridPoint> missing = m_walk.firstMissing();
    if (!missing)
        return false;
    Dialogs().message(QStringLiteral("　未入力点があります !! X=%1 Y=%2").arg(missing->i).arg(missing->j),
        MessageStyle::Warning);
    return true;
}
void Form1::Command3_Click()
{
    SurveyRecord &survey = Survey();
    if (reportMissingPoint())
        return;
    if (Dialogs().message(QStringLiteral("  線量(率)の入力値に間違いはありませんか？　"), MessageStyle::YesNo)
        != DialogAnswer::Yes)
        return;

    // The range of the readings: neither a point not measured nor a value filled in.
    const MeasuredGrid &grid = m_walk.grid();
    std::optional<double> largest, smallest;
    for (int i = 0; i < grid.pointsX; ++i) {
        for (int j = 0; j < grid.pointsY; ++j) {
            if (!MeasuredGrid::isReading(grid.points[i][j]))
                continue;
            largest = std::max(largest.value_or(grid.value(i, j)), grid.value(i, j));
            smallest = std::min(smallest.value_or(grid.value(i, j)), grid.value(i, j));
        }
    }
    survey.DoseMax = largest.value_or(grid.value(0, 0));
    survey.DoseMin = smallest.value_or(grid.value(0, 0));
    openLayoutStep();
}

void Form1::Command19_Click()
{
    const int lastX = lastPointX();
    const int lastY = lastPointY();
    // A point not measured is no support of the fill (its 0 is no reading), nor filled by it.
    MissingPointFill::Grid grid {};
    for (int i = 0; i <= lastX; ++i)
        for (int j = 0; j <= lastY; ++j)
            grid[i][j] = m_walk.point({ i, j }).state == PointState::NotMeasured ? ValueGrid::Missing
                                                                                 : m_walk.value({ i, j });

    // Points not measured are no points to fill.
    const MissingPointFill::Outcome outcome = m_walk.firstMissing()
        ? MissingPointFill::fill(grid, lastX, lastY)
        : MissingPointFill::Outcome::NothingMissing;
    switch (outcome) {
    case MissingPointFill::Outcome::NothingMissing:
        Dialogs().message(QStringLiteral("未入力点はありません"), MessageStyle::Ok);
        return;
    case MissingPointFill::Outcome::CornerMissing:
        Dialogs().message(QStringLiteral("補間に必要なデータが足りません"), MessageStyle::Warning);
        return;
    case MissingPointFill::Outcome::Filled:
        break;
    }
    // The points without a value take the fill's, marked as filled.
    std::vector<PointChange> changes;
    for (int i = 0; i <= lastX; ++i) {
        for (int j = 0; j <= lastY; ++j) {
            const MeasuredPoint before = m_walk.point({ i, j });
            if (!before.hasValue())
                changes.push_back({ i, j, before, MeasuredPoint(grid[i][j], PointState::Filled) });
        }
    }
    // One step of the history; every point holds a value now, so the walk is over.
    m_walk.change(changes, std::nullopt);
    redrawPointLabels();
    Text9->setEnabled(true);
    Text10->setEnabled(true);
    m_walk.setOpen(true);
    Survey().Window.EditTool = 0;
    Command3->setFocus();
}
