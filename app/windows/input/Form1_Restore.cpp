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

// A box-shaped layout element and the test that says it was placed by the user.
struct PlacedBox {
    const char *shape;
    SurveyValue SurveyRecord::*top;
    SurveyValue SurveyRecord::*left;
    SurveyValue SurveyRecord::*width;
    SurveyValue SurveyRecord::*height;
    int tool;
    // The room is placed when it starts above or left of point (0, 0); the other boxes when
    // neither edge holds the 10 of a never-placed element.
    bool isRoom;
};

constexpr PlacedBox PlacedBoxes[] = {
    { "Shape2", &SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, &SurveyRecord::RoomWidth,
        &SurveyRecord::RoomHeight, Form1::RoomTool, true },
    { "Shape3", &SurveyRecord::TableTop, &SurveyRecord::TableLeft, &SurveyRecord::TableWidth,
        &SurveyRecord::TableHeight, Form1::TableTool, false },
    { "Shape4", &SurveyRecord::EllipseTop, &SurveyRecord::EllipseLeft, &SurveyRecord::EllipseWidth,
        &SurveyRecord::EllipseHeight, Form1::EllipseTool, false },
    { "Shape5", &SurveyRecord::Rect1Top, &SurveyRecord::Rect1Left, &SurveyRecord::Rect1Width,
        &SurveyRecord::Rect1Height, Form1::Rect1Tool, false },
    { "Shape7", &SurveyRecord::Rect2Top, &SurveyRecord::Rect2Left, &SurveyRecord::Rect2Width,
        &SurveyRecord::Rect2Height, Form1::Rect2Tool, false },
    { "Shape8", &SurveyRecord::Rect3Top, &SurveyRecord::Rect3Left, &SurveyRecord::Rect3Width,
        &SurveyRecord::Rect3Height, Form1::Rect3Tool, false },
};

struct PlacedNote {
    const char *label;
    SurveyValue SurveyRecord::*x;
    SurveyValue SurveyRecord::*y;
    QString SurveyRecord::*text;
    int tool;
};

constexpr PlacedNote PlacedNotes[] = {
    { "Label8", &SurveyRecord::Note1X, &SurveyRecord::Note1Y, &SurveyRecord::Note1Text, Form1::Note1Tool },
    { "Label16", &SurveyRecord::Note2X, &SurveyRecord::Note2Y, &SurveyRecord::Note2Text, Form1::Note2Tool },
    { "Label17", &SurveyRecord::Note3X, &SurveyRecord::Note3Y, &SurveyRecord::Note3Text, Form1::Note3Tool },
};

constexpr double UnplacedEdge = 10;

QString overlayName(const char *name)
{
    return QString::fromLatin1(name);
}

// Font size of the print page's canvas and notes on the return from the map.
double returnedPageFontSize(double canvasFontSize)
{
    if (canvasFontSize <= 10)
        return 12;
    return canvasFontSize <= 12 ? 15 : 18;
}

} // namespace

double Form1::restoredCanvasFontSize(double mx, double my)
{
    if (mx > 20 || my > 20)
        return 10;
    if (mx > 15 || my > 15)
        return 12;
    return 14;
}

Form1::OpenedSurveyCanvases Form1::prepareCanvasesForOpenedSurvey(double mx, double my)
{
    const CanvasGridScale scale = applyGridScale(mx, my);
    const double fontSize = restoredCanvasFontSize(mx, my);
    Picture1->setFontSize(fontSize);
    for (const char *note : { "Label8", "Label16", "Label17" })
        Picture1->label(QString::fromLatin1(note)).setFontSize(fontSize);
    return { scale, fontSize };
}

void Form1::restoreFromSurvey(RestoreSource source)
{
    SurveyRecord &survey = Survey();
    const bool fromMap = source == RestoreSource::MapWindow;
    // The map phase holds point counts, the input phase the largest point indices.
    const int pointsX = survey.PointCountX.toInt() + (fromMap ? 0 : 1);
    const int pointsY = survey.PointCountY.toInt() + (fromMap ? 0 : 1);

    Text1->setText(QString::number(pointsX));
    Text2->setText(QString::number(pointsY));
    Text15->setText(NumberFormat::plainDigits(survey.MeshSpacingCm));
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
    Text12->clear();
    Text17->clear();

    // Every step open; after a return from the map the grid size and unit stay as measured.
    for (QWidget *setup : std::initializer_list<QWidget *> { Command1, Text1, Text2, Text15, Combo1 })
        setup->setEnabled(!fromMap);
    for (QWidget *control : std::initializer_list<QWidget *> { Command2, Command3, Command4, Command5,
             Command6, Command7, Command9, Command10, Command11, Command12, Command13, Command14, Command15,
             Command16, Command17, Command18, Command19, Command20, Command22, Command23, Text3, Text4, Text5,
             Text6, Text7, Text8, Text13, Text14, Text16, Frame3, Combo2, Combo3 })
        control->setEnabled(true);
    for (QWidget *shown : std::initializer_list<QWidget *> { Command13, Command14, Command15, Command10,
             Command11, Command12, Command17, Command16, Command2, Command5, Command18, Picture3, Picture4,
             Picture5, Label35, Label36, Label37, Label33, Label34, Text12, Text17, Label38, Text15 })
        shown->show();
    Label5->hide();
    Label6->hide();

    // The grid set-up again from the boxes just filled, with the fonts of a rebuilt survey.
    const auto [mx, my] = takePointCounts();
    const double font = restoredCanvasFontSize(mx, my);
    const double pageFont = fromMap ? returnedPageFontSize(font) : font;
    setUpGridCanvases(mx, my, { font, font, font, font, pageFont, pageFont });

    Text9->setText(QStringLiteral("0"));
    Text10->setText(QStringLiteral("0"));
    Text11->clear();
    const int lastX = std::clamp(int(mx), 0, SurveyRecord::MaxPoints - 1);
    const int lastY = std::clamp(int(my), 0, SurveyRecord::MaxPoints - 1);
    for (int i = 0; i <= lastX; ++i) {
        for (int j = 0; j <= lastY; ++j) {
            const double entered = survey.DoseGrid(1, 10 * i, 10 * j);
            if (entered >= 0)
                drawPointLabel(i, j, entered);
        }
    }

    // Point entry ready. The red dot marks point (0, 0) after a provisional load and the
    // source after a return from the map.
    survey.EditTool = PointTool;
    const std::vector<Canvas *> canvases = layoutCanvases();
    const double dotX = fromMap ? survey.SourceX.toDouble() : 0;
    const double dotY = fromMap ? survey.SourceY.toDouble() : 0;
    for (Canvas *canvas : canvases) {
        OverlayShape &dot = canvas->shape(QStringLiteral("Shape1"));
        dot.setBounds(dotX - 8, dotY - 8, 16, 16);
        dot.setVisible(true);
    }
    Picture2->show();
    for (QWidget *entry : std::initializer_list<QWidget *> { Command9, Text9, Text10, Text11 })
        entry->setEnabled(true);

    // The layout: each element the user placed is shown on the three canvases and its tool
    // button marked as used; the others are hidden and their buttons keep their colour.
    const double sourceX = survey.SourceX.toDouble();
    const double sourceY = survey.SourceY.toDouble();
    const bool sourcePlaced = sourceX > 0 && sourceY > 0;
    for (Canvas *canvas : canvases) {
        OverlayLine &horizontal = canvas->line(QStringLiteral("Line5"));
        OverlayLine &vertical = canvas->line(QStringLiteral("Line6"));
        if (sourcePlaced) {
            horizontal.setPoints(sourceX - 15, sourceY, sourceX + 15, sourceY);
            vertical.setPoints(sourceX, sourceY - 15, sourceX, sourceY + 15);
        } else {
            canvas->shape(QStringLiteral("Shape1")).setVisible(false);
        }
        horizontal.setVisible(sourcePlaced);
        vertical.setVisible(sourcePlaced);
    }
    if (sourcePlaced)
        setButtonColor(Command13, buttonFaceColor());

    for (const PlacedBox &box : PlacedBoxes) {
        const double top = (survey.*box.top).toDouble();
        const double left = (survey.*box.left).toDouble();
        const bool placed
            = box.isRoom ? (top < 0 || left < 0) : (top != UnplacedEdge && left != UnplacedEdge);
        for (Canvas *canvas : canvases) {
            OverlayShape &shape = canvas->shape(overlayName(box.shape));
            if (placed)
                shape.setBounds(left, top, (survey.*box.width).toDouble(), (survey.*box.height).toDouble());
            shape.setVisible(placed);
        }
        if (placed)
            setButtonColor(toolButton(box.tool), buttonFaceColor());
    }

    for (const PlacedNote &note : PlacedNotes) {
        const double x = (survey.*note.x).toDouble();
        const double y = (survey.*note.y).toDouble();
        const bool placed = x != UnplacedEdge && y != UnplacedEdge;
        for (Canvas *canvas : canvases) {
            OverlayLabel &label = canvas->label(overlayName(note.label));
            if (placed) {
                label.setLeft(x);
                label.setTop(y);
                label.setText(survey.*note.text);
            }
            label.setVisible(placed);
        }
        if (placed)
            setButtonColor(toolButton(note.tool), buttonFaceColor());
    }
}
