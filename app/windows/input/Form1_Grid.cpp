// Step ① of the input window: the grid set-up and the canvas coordinate system.
#include "windows/input/Form1.h"

#include "model/SurveyLimits.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/UnderlayPainting.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/RefusedText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

const QColor MeshColor(128, 128, 128);

// The mesh through every grid column and row, sticking out 20 units before and 50 after.
void drawMesh(Canvas &canvas, int mx, int my)
{
    for (int x = 0; x <= 100 * mx; x += 100)
        canvas.drawLine({ double(x), -20 }, { double(x), 100.0 * my + 50 }, MeshColor);
    for (int y = 0; y <= 100 * my; y += 100)
        canvas.drawLine({ -20, double(y) }, { 100.0 * mx + 50, double(y) }, MeshColor);
}

// Erases the mesh between the grid points, leaving a grey cross with 20-unit arms at each.
void drawGridMarks(Canvas &canvas, int mx, int my)
{
    for (int x = 0; x <= 100 * mx; x += 100)
        canvas.fillBox({ x + 20.0, -20 }, { x + 80.0, 100.0 * my + 50 }, Qt::white);
    for (int y = 0; y <= 100 * my; y += 100)
        canvas.fillBox({ -20, y + 20.0 }, { 100.0 * mx + 50, y + 80.0 }, Qt::white);
}

// A count of points gives points − 1 intervals, which must be whole and 1 … 24. A
// count that is not a number reads as NaN and is out of range too.
bool isIntervalCountInRange(double intervals)
{
    return intervals > 0 && intervals < 25 && isWholeNumber(intervals);
}

// The mesh spacing typed in centimetres: one number above 0, or nothing.
std::optional<double> typedMeshSpacing(const QString &text)
{
    const std::optional<double> spacing = readTypedNumber(text);
    // Below 0.5 the file's whole number would be 0 and the map would have no scale.
    if (!spacing || *spacing < SurveyLimits::SmallestScaledMeshSpacing)
        return std::nullopt;
    return spacing;
}

// Whether any grid point of the set-up being made (PointCountX/Y as typed) holds a dose(rate).
bool anyDoseEntered()
{
    const SurveyRecord &survey = Survey();
    const int pointsX = std::clamp(survey.PointCountX.toInt(), 0, MeasuredGrid::MaxPoints);
    const int pointsY = std::clamp(survey.PointCountY.toInt(), 0, MeasuredGrid::MaxPoints);
    for (int i = 0; i < pointsX; ++i)
        for (int j = 0; j < pointsY; ++j)
            if (survey.Measured.points[i][j].hasValue())
                return true;
    return false;
}

} // namespace

void Form1::Text1_Click()
{
    Text1->clear();
}

void Form1::Text2_Click()
{
    Text2->clear();
}

void Form1::Text1_KeyDown(int keyCode)
{
    if (keyCode == EnterKeyCode)
        Text2->setFocus();
}

void Form1::Text2_KeyDown(int keyCode)
{
    if (keyCode == EnterKeyCode)
        Text15->setFocus();
}

void Form1::Text15_KeyDown(int keyCode)
{
    if (keyCode == EnterKeyCode && takeMeshSpacing())
        Command1->setFocus();
}

// Leaving the box takes a spacing that reads as one; a text that does not is refused when Enter
// or "OK" takes it (a message box raised while the focus moves would fight the move).
void Form1::Text15_LostFocus()
{
    if (const std::optional<double> spacing = typedMeshSpacing(Text15->text()))
        putMeshSpacing(*spacing);
}

void Form1::putMeshSpacing(double spacingCm)
{
    const bool changed = Survey().MeshSpacingCm.toDouble() != spacingCm;
    Survey().MeshSpacingCm = spacingCm;
    if (changed)
        emit meshSpacingChanged();
}

bool Form1::takeMeshSpacing()
{
    const std::optional<double> spacing = typedMeshSpacing(Text15->text());
    if (!spacing) {
        Dialogs().message(QStringLiteral(" メッシュ間隔が不正です！"), MessageStyle::Warning);
        keepForCorrection(Text15);
        return false;
    }
    putMeshSpacing(*spacing);
    return true;
}

void Form1::Command1_Click()
{
    SurveyRecord &survey = Survey();
    if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
        Dialogs().message(QStringLiteral("測定ポイント数を入力して下さい。"), MessageStyle::Warning);
        return;
    }
    takeDoseUnit();

    const auto [mx, my] = takePointCounts();
    // A fractional count would size the canvas for points that do not exist: refused too.
    if (!isIntervalCountInRange(mx) || !isIntervalCountInRange(my)) {
        Dialogs().message(QStringLiteral(" 測定ポイント数が指定範囲を逸脱しています。訂正して下さい "),
            MessageStyle::Warning);
        keepForCorrection(isIntervalCountInRange(mx) ? Text2 : Text1);
        return;
    }
    if (!takeMeshSpacing())
        return;
    // The set-up again clears the point labels from the view (the values stay): asked first.
    if (anyDoseEntered()
        && Dialogs().message(
               QStringLiteral(" 線量(率)の表示が消えます（入力値は残ります）。よろしいですか？ "),
               MessageStyle::YesNo)
            != DialogAnswer::Yes)
        return;

    Label5->hide();
    Label6->hide();
    // The text strings keep 14 points whatever the density of the grid.
    setUpGridCanvas(mx, my, inputCanvasFontSize(mx, my), 14);
    survey.CanvasFontSize = 14;

    // Open the dose entry at point (0, 0). The source's dot of the input canvas waits for the
    // source to be placed; the walk has its own marker.
    survey.Window.EditTool = 0;
    Text1->setEnabled(false);
    Text2->setEnabled(false);
    OverlayShape &dot = Picture1->shape(PlanElement::SourceDot);
    dot.setBounds(-8, -8, 16, 16);
    dot.setVisible(false);
    Picture2->show();
    Text9->setEnabled(true);
    Text10->setEnabled(true);
    // The grid takes the new counts; the values of its points stay.
    survey.Measured.pointsX = int(mx) + 1;
    survey.Measured.pointsY = int(my) + 1;
    m_walk.setOpen(true);
    restartWalkFromRecord(GridPoint { 0, 0 });
}

void Form1::takeDoseUnit()
{
    Survey().DoseUnit = Combo1->currentText();
    Label3->setText(Survey().DoseUnit);
    Label3->adjustSize();
}

void Form1::setUpGridCanvas(double mx, double my, double canvasFontSize, double noteFontSize)
{
    SurveyRecord &survey = Survey();
    const CanvasGridScale scale = applyGridScale(mx, my);
    Picture1->setFontSize(canvasFontSize);
    for (PlanElement note : PlanNotes)
        Picture1->label(note).setFontSize(noteFontSize);

    survey.CanvasScaleHeight = float(scale.height);
    survey.CanvasScaleWidth = float(scale.width);
    survey.CanvasScaleTop = float(scale.top);
    survey.CanvasScaleLeft = float(scale.left);

    // The counts are whole here (checked by the caller or read from a saved survey).
    const int meshX = int(mx);
    const int meshY = int(my);
    Picture1->clear();
    Picture1->setLineWidth(1);
    // The room's drawing first: the sketch is drawn over it.
    paintUnderlay(Picture1->picture(), survey);
    drawMesh(*Picture1, meshX, meshY);
    drawGridMarks(*Picture1, meshX, meshY);
    drawAxisCaptions();
}

void Form1::redrawCanvasOverUnderlay()
{
    const SurveyRecord &survey = Survey();
    const int meshX = survey.MeshCountX.toInt();
    const int meshY = survey.MeshCountY.toInt();
    Picture1->clear();
    Picture1->setLineWidth(1);
    paintUnderlay(Picture1->picture(), survey);
    drawMesh(*Picture1, meshX, meshY);
    drawGridMarks(*Picture1, meshX, meshY);
    redrawPointLabels();
}

std::pair<double, double> Form1::takePointCounts()
{
    SurveyRecord &survey = Survey();
    const std::optional<double> pointsX = readTypedNumber(Text1->text());
    const std::optional<double> pointsY = readTypedNumber(Text2->text());
    // A count that is not a number leaves the record's count as it was.
    if (pointsX) {
        survey.PointCountX = *pointsX;
        survey.MeshCountX = *pointsX - 1;
    }
    if (pointsY) {
        survey.PointCountY = *pointsY;
        survey.MeshCountY = *pointsY - 1;
    }
    return { pointsX ? *pointsX - 1 : NAN, pointsY ? *pointsY - 1 : NAN };
}

CanvasGridScale Form1::applyGridScale(double mx, double my)
{
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(mx, my);
    setCanvasScale(scale);
    Survey().CanvasRatioA = scale.ratioA;
    Survey().CanvasRatioB = scale.ratioB;
    return scale;
}

void Form1::setCanvasScale(const CanvasGridScale &scale)
{
    Picture1->setScaleHeight(scale.height);
    Picture1->setScaleWidth(scale.width);
    Picture1->setScaleTop(scale.top);
    Picture1->setScaleLeft(scale.left);
}

void Form1::drawAxisCaptions()
{
    const int meshX = Survey().MeshCountX.toInt();
    const int meshY = Survey().MeshCountY.toInt();
    for (const AxisCaption &caption : axisCaptions(meshX, meshY)) {
        Picture1->setCurrentX(caption.topLeft.x());
        Picture1->setCurrentY(caption.topLeft.y());
        Picture1->printText(caption.text);
    }
}
