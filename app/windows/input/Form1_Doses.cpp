// Step ① of the input window: the dose of every grid point, its correction and the fill of
// points left without a value.
#include "windows/input/Form1.h"

#include "model/MissingPointFill.h"
#include "model/NumberPattern.h"
#include "model/PointValue.h"
#include "model/SurveyLimits.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/PointLabel.h"
#include "ui/RefusedText.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int ValueLayer = 0;
constexpr int EnteredLayer = 1;
constexpr double NotEntered = -1;
// The red marker of the current grid point is the source dot of the room plan.
constexpr PlanElement PointMarker = PlanElement::SourceDot;

int lastPointX()
{
    return Survey().PointCountX.toInt();
}

int lastPointY()
{
    return Survey().PointCountY.toInt();
}

double &valueMember(int i, int j)
{
    return Survey().DoseGrid(ValueLayer, 10 * i, 10 * j);
}

double &enteredMember(int i, int j)
{
    return Survey().DoseGrid(EnteredLayer, 10 * i, 10 * j);
}

QString plainIndex(int index)
{
    return QString::number(index);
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
    Text11->clear();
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

void Form1::moveMarkerTo(double i, double j)
{
    OverlayShape &marker = Picture1->shape(PointMarker);
    marker.setVisible(true);
    marker.setLeft(100 * i - 8);
    marker.setTop(100 * j - 8);
}

// Enter in an index box: the marker moves along that axis and the next box opens, emptied.
void Form1::takeIndex(QLineEdit *indexBox, bool alongX, QLineEdit *nextBox)
{
    const double index = typedIndex(indexBox);
    if (!isGridIndex(index, alongX ? lastPointX() : lastPointY())) {
        showIndexRangeMessage();
        keepForCorrection(indexBox);
        return;
    }
    OverlayShape &marker = Picture1->shape(PointMarker);
    marker.setVisible(true);
    if (alongX)
        marker.setLeft(100 * index - 8);
    else
        marker.setTop(100 * index - 8);
    nextBox->clear();
    // After the walk the dose box is closed: a point chosen by index opens it.
    nextBox->setEnabled(true);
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
    switch (storeTypedDose(i, j, Text11->text())) {
    case DoseEntry::Stored:
        Text11->clear();
        break;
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
    emit pointValuesChanged();
    advanceToNextPoint(i, j);
}

Form1::DoseEntry Form1::storeTypedDose(int i, int j, const QString &text)
{
    if (i < 0 || i > lastPointX() || j < 0 || j > lastPointY()) {
        showIndexRangeMessage();
        return DoseEntry::NotAPoint;
    }
    const PointValueReading reading = readPointValue(text);
    switch (reading.status) {
    case PointValueReading::Status::Value:
        break;
    case PointValueReading::Status::Empty:
        Dialogs().message(QStringLiteral(" この点の線量(率)を未入力とします "), MessageStyle::Ok);
        putPointValue(i, j, NotEntered);
        return DoseEntry::Cleared;
    case PointValueReading::Status::Negative:
    case PointValueReading::Status::Invalid:
    case PointValueReading::Status::TooLarge:
        Dialogs().message(reading.refusal(), MessageStyle::Warning);
        return reading.status == PointValueReading::Status::Negative ? DoseEntry::Negative
            : reading.status == PointValueReading::Status::TooLarge  ? DoseEntry::TooLarge
                                                                     : DoseEntry::NotANumber;
    }
    putPointValue(i, j, reading.value);
    return DoseEntry::Stored;
}

// Row by row, X fastest; after the last point the step's commands open.
void Form1::advanceToNextPoint(int i, int j)
{
    if (i < lastPointX()) {
        Text9->setText(plainIndex(i + 1));
        Picture1->shape(PointMarker).setLeft(100.0 * (i + 1) - 8);
        Text11->setFocus();
    } else if (j < lastPointY()) {
        Text9->setText(QStringLiteral("0"));
        Text10->setText(plainIndex(j + 1));
        OverlayShape &marker = Picture1->shape(PointMarker);
        marker.setLeft(-8);
        marker.setTop(100.0 * (j + 1) - 8);
        Text11->setFocus();
    } else {
        Text9->setText(QStringLiteral("0"));
        Text10->setText(QStringLiteral("0"));
        endWalk();
    }
}

void Form1::endWalk()
{
    Picture1->shape(PointMarker).setVisible(false);
    Text11->clear();
    Text11->setEnabled(false);
    openPointCommands();
    Command3->setFocus();
}

void Form1::openPointCommands()
{
    Command3->setEnabled(true);
    Command9->setEnabled(true);
    Command19->setEnabled(true);
}

void Form1::clearPointLabelArea(int i, int j)
{
    Picture1->fillBox(
        { 100.0 * i - 15, 100.0 * j + 18 }, { 100.0 * i + 80, 100.0 * j + 80 }, paletteColor(15));
}

void Form1::drawPointLabel(int i, int j, double value)
{
    ::drawPointLabel(*Picture1, { 100.0 * i, 100.0 * j }, value);
}

void Form1::pickPoint(QPointF user)
{
    const int i = int(std::floor((user.x() + 30) / 100));
    const int j = int(std::floor((user.y() + 30) / 100));
    if (i < 0 || i > lastPointX() || j < 0 || j > lastPointY())
        return;
    selectPoint(i, j);
    Text11->setFocus();
    emit pointPicked(i, j);
}

void Form1::selectPoint(int i, int j)
{
    Text9->setText(plainIndex(i));
    Text10->setText(plainIndex(j));
    moveMarkerTo(i, j);
    const double entered = enteredMember(i, j);
    Text11->setText(entered >= 0 ? formatOneDecimal(entered) : QString());
    // A chosen point opens the dose box again after the walk has ended.
    Text11->setEnabled(true);
}

void Form1::Command9_Click()
{
    Picture1->setLineWidth(1);
    drawAxisCaptions();
    for (int i = 0; i <= lastPointX(); ++i)
        for (int j = 0; j <= lastPointY(); ++j)
            if (enteredMember(i, j) >= 0)
                drawPointLabel(i, j, enteredMember(i, j));
    Text9->setText(QStringLiteral("0"));
    Text10->setText(QStringLiteral("0"));
    Text11->clear();
    Text9->setEnabled(true);
    Text10->setEnabled(true);
    Text11->setEnabled(true);
    Survey().EditTool = 0;
    moveMarkerTo(0, 0);
    Text11->setFocus();
}

bool Form1::reportMissingPoint()
{
    for (int j = 0; j <= lastPointY(); ++j) {
        for (int i = 0; i <= lastPointX(); ++i) {
            if (valueMember(i, j) < 0) {
                Dialogs().message(
                    QStringLiteral("　未入力点があります !! X=%1 Y=%2").arg(i).arg(j), MessageStyle::Warning);
                return true;
            }
        }
    }
    return false;
}

void Form1::Command3_Click()
{
    SurveyRecord &survey = Survey();
    if (reportMissingPoint())
        return;
    if (Dialogs().message(QStringLiteral("  線量(率)の入力値に間違いはありませんか？　"), MessageStyle::YesNo)
        != DialogAnswer::Yes)
        return;

    double largest = valueMember(0, 0);
    double smallest = largest;
    for (int i = 0; i <= lastPointX(); ++i) {
        for (int j = 0; j <= lastPointY(); ++j) {
            largest = std::max(largest, valueMember(i, j));
            smallest = std::min(smallest, valueMember(i, j));
        }
    }
    survey.DoseMax = largest;
    survey.DoseMin = smallest;
    openLayoutStep();
}

void Form1::Command19_Click()
{
    SurveyRecord &survey = Survey();
    const int lastX = lastPointX();
    const int lastY = lastPointY();
    MissingPointFill::Grid grid {};
    for (int i = 0; i <= lastX; ++i)
        for (int j = 0; j <= lastY; ++j)
            grid[i][j] = valueMember(i, j);

    switch (MissingPointFill::fill(grid, lastX, lastY)) {
    case MissingPointFill::Outcome::NothingMissing:
        Dialogs().message(QStringLiteral("未入力点はありません"), MessageStyle::Ok);
        return;
    case MissingPointFill::Outcome::CornerMissing:
        Dialogs().message(QStringLiteral("補間に必要なデータが足りません"), MessageStyle::Warning);
        return;
    case MissingPointFill::Outcome::Filled:
        break;
    }
    for (int i = 0; i <= lastX; ++i) {
        for (int j = 0; j <= lastY; ++j) {
            valueMember(i, j) = grid[i][j];
            enteredMember(i, j) = grid[i][j];
            survey.MeasuredDose[i][j] = grid[i][j]; // the fill's scratch grid, 0-based here
        }
    }
    emit pointValuesChanged();
    Command9_Click();
    // Every point holds a value now: no walk goes on from (0, 0).
    endWalk();
}
