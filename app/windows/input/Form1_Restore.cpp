// Rebuilding the input window from the survey record as if the survey had just been entered:
// boxes filled, every step open, the grid set up again, the point labels and the layout placed.
// Shared by the provisional load and the return from the map window.
#include "windows/input/Form1.h"

#include "model/NumberFormat.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// A box or text string counts as placed when neither edge holds the 10 of a never-placed one.
constexpr double UnplacedEdge = 10;

// Whether the survey holds a box or text string that the user placed. The room is placed when it
// starts above or left of point (0, 0).
bool wasPlaced(const PlanEntry &entry, const SurveyRecord &survey)
{
    if (entry.element == PlanElement::Room)
        return (survey.*entry.box.top).toDouble() < 0 || (survey.*entry.box.left).toDouble() < 0;
    if (entry.isBox())
        return (survey.*entry.box.top).toDouble() != UnplacedEdge
            && (survey.*entry.box.left).toDouble() != UnplacedEdge;
    return (survey.*entry.point.x).toDouble() != UnplacedEdge
        && (survey.*entry.point.y).toDouble() != UnplacedEdge;
}

} // namespace

void Form1::showOpenedSurveyCanvas(const CanvasGridScale &scale, double fontSize)
{
    setCanvasScale(scale);
    setInputCanvasFontSize(fontSize);
}

void Form1::restoreFromSurvey(RestoreSource source)
{
    SurveyRecord &survey = Survey();
    const bool fromMap = source == RestoreSource::MapWindow;
    const MeasuredGrid &grid = survey.Measured;

    Text1->setText(QString::number(grid.pointsX));
    Text2->setText(QString::number(grid.pointsY));
    // A survey without mesh spacing (a ".bnp" file holds none) shows an empty box to fill in.
    const bool hasSpacing = survey.MeshSpacingCm.toDouble() > 0;
    Text15->setText(hasSpacing ? NumberFormat::plainDigits(survey.MeshSpacingCm) : QString());
    Combo1->setCurrentText(survey.DoseUnit);
    // The unit beside the dose box must be the restored survey's, not the previous one's.
    Label3->setText(survey.DoseUnit);
    Label3->adjustSize();
    Text9->clear();
    Text10->clear();
    Text11->clear();
    Text3->setText(survey.RoomName);
    Text4->setText(survey.DeviceModel);
    Text5->setText(survey.TubeVoltage);
    Text6->setText(survey.TubeCurrent);
    Text7->setText(survey.ExposureTime);
    if (survey.ExposureMode == QStringLiteral("透視モード"))
        Option12->setChecked(true);
    else
        Option13->setChecked(true);
    Combo3->setCurrentText(survey.BeamDirection);
    Combo2->setCurrentText(survey.Phantom);
    Text16->setText(survey.MeasureHeightCm);
    Text14->setText(survey.Instrument);
    Text13->setText(survey.MeasureDate);
    Text8->setText(survey.Measurer);
    showMeasurementRecord(survey.Record);
    Text12->clear();
    Text17->clear();

    // Every step open. The point counts stay as the values were entered for them, as after the
    // grid set-up's "OK"; after a return from the map the unit stays as measured too, and so does
    // the spacing unless the survey has none yet.
    Text1->setEnabled(false);
    Text2->setEnabled(false);
    for (QWidget *setup : std::initializer_list<QWidget *> { Command1, Combo1 })
        setup->setEnabled(!fromMap);
    Text15->setEnabled(!fromMap || !hasSpacing);
    for (QWidget *control :
        std::initializer_list<QWidget *> { Command2, Command3, Command4, Command5, Command6, Command7,
            Command9, Command10, Command11, Command12, Command13, Command14, Command15, Command16, Command17,
            Command18, Command19, Command20, Command22, Command23, Text3, Text4, Text5, Text6, Text7, Text8,
            Text13, Text14, Text16, Frame3, Combo2, Combo3, UnderlayLoadButton, UnderlayPlaceButton })
        control->setEnabled(true);
    for (QWidget *shown : std::initializer_list<QWidget *> { Command13, Command14, Command15, Command10,
             Command11, Command12, Command17, Command16, Command2, Command5, Command18, Picture3, Picture4,
             Picture5, Label35, Label36, Label37, Label33, Label34, Text12, Text17, Label38, Text15,
             UnderlayLoadButton, UnderlayPlaceButton })
        shown->show();
    Label5->hide();
    Label6->hide();

    // The grid set-up again from the boxes just filled, with the fonts of a rebuilt survey.
    const auto [mx, my] = takePointCounts();
    const double font = rebuiltCanvasFontSize(mx, my);
    setUpGridCanvas(mx, my, font, font);

    for (int i = 0; i < grid.pointsX; ++i) {
        for (int j = 0; j < grid.pointsY; ++j) {
            if (grid.points[i][j].hasValue())
                drawPointLabel(i, j, grid.points[i][j]);
        }
    }

    // Point entry ready. The red dot is the source's alone (hidden below when never placed).
    survey.Window.EditTool = PointTool;
    OverlayShape &sourceDot = Picture1->shape(PlanElement::SourceDot);
    sourceDot.setBounds(survey.SourceX.toDouble() - 8, survey.SourceY.toDouble() - 8, 16, 16);
    sourceDot.setVisible(true);
    Picture2->show();
    for (QWidget *entry : std::initializer_list<QWidget *> { Command9, Text9, Text10, Text11 })
        entry->setEnabled(true);
    m_walk.setOpen(true);

    // The layout: each element the user placed is shown on the input canvas and its tool button
    // marked as used; the others are hidden and their buttons keep their colour.
    const double sourceX = survey.SourceX.toDouble();
    const double sourceY = survey.SourceY.toDouble();
    const bool sourcePlaced = sourceX > 0 && sourceY > 0;
    OverlayLine &horizontal = Picture1->line(PlanElement::SourceHorizontal);
    OverlayLine &vertical = Picture1->line(PlanElement::SourceVertical);
    if (sourcePlaced) {
        horizontal.setPoints(sourceX - 15, sourceY, sourceX + 15, sourceY);
        vertical.setPoints(sourceX, sourceY - 15, sourceX, sourceY + 15);
        setButtonColor(Command13, buttonFaceColor());
    } else {
        sourceDot.setVisible(false);
    }
    horizontal.setVisible(sourcePlaced);
    vertical.setVisible(sourcePlaced);

    for (const PlanEntry &entry : RoomPlan) {
        if (!entry.isBox() && !entry.isNote())
            continue;
        const bool placed = wasPlaced(entry, survey);
        if (entry.isBox()) {
            OverlayShape &shape = Picture1->shape(entry.element);
            if (placed)
                shape.setBounds((survey.*entry.box.left).toDouble(), (survey.*entry.box.top).toDouble(),
                    (survey.*entry.box.width).toDouble(), (survey.*entry.box.height).toDouble());
        } else if (placed) {
            OverlayLabel &label = Picture1->label(entry.element);
            label.setLeft((survey.*entry.point.x).toDouble());
            label.setTop((survey.*entry.point.y).toDouble());
            label.setText(survey.*entry.text);
        }
        Picture1->overlay(entry.element).setVisible(placed);
        if (placed)
            setButtonColor(toolButton(entry.tool), buttonFaceColor());
    }
    // The walk paused where the survey was left: the first point without a value.
    restartWalkFromRecord(std::nullopt);
}
