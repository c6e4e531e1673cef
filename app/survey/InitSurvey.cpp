/*
 * Puts the input form and the survey record into the state of a new survey. It refills the three
 * choice lists with their first entries chosen and writes the default texts along with the
 * matching record values. It disables the condition inputs and most command buttons, and hides the
 * layout tools while enabling them again. Every overlay shape, note label and pointer picture goes
 * back to a hidden starting place, and the same starting values are written into the record where
 * it keeps them.
 */
#include "survey/InitSurvey.h"

#include "input/Form1.h"
#include "survey/SurveyRecord.h"
#include "ui/Canvas.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Empties a choice list and fills it; the last entry is empty so that the box may stay empty.
void fillChoices(QComboBox *box, const QStringList &entries, const QString &defaultText)
{
    box->clear();
    box->addItems(entries);
    box->addItem(QString());
    box->setCurrentText(defaultText);
}

// One overlay shape's object name, the record's four fields for it and the value each starts at,
// listed top, left, width, height.
struct BoxFields
{
    const char *shape;
    SurveyValue *top, *left, *width, *height;
    qint16 initialTop, initialLeft, initialWidth, initialHeight;
};

} // namespace

void InitSurvey()
{
    Form1 &form = Form1::instance();
    SurveyRecord &survey = Survey();

    fillChoices(form.Combo1, {QStringLiteral("μSv/h"), QStringLiteral("μSv"), QStringLiteral("μGy/h"),
                              QStringLiteral("μGy")},
                QStringLiteral("μSv/h"));
    // The record's unit is written here directly, matching the box's default.
    survey.DoseUnit = QStringLiteral("μSv/h");
    fillChoices(form.Combo2, {QStringLiteral("水"), QStringLiteral("PMMA"), QStringLiteral("人体模型")},
                QStringLiteral("水"));
    fillChoices(form.Combo3, {QStringLiteral("下向き"), QStringLiteral("上向き"), QStringLiteral("横向き")},
                QStringLiteral("下向き"));

    form.Option12->setChecked(true);
    form.Text7->setText(QStringLiteral("連続"));
    for (QLineEdit *box : {form.Text3, form.Text4, form.Text5, form.Text6, form.Text8, form.Text14})
        box->clear();
    // Today's date as month-day-year, with a two-digit month and day.
    form.Text13->setText(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    form.Text16->setText(QStringLiteral("100"));
    form.Text15->setText(QStringLiteral("50"));
    // Kept equal to the spacing box's text just above.
    survey.MeshSpacingCm = 50;
    // A previous survey may have hidden the spacing box or locked the unit (end of the layout
    // step, return from the map): a new survey must be able to set both again.
    form.Text15->setEnabled(true);
    form.Text15->show();
    form.Combo1->setEnabled(true);

    // These start disabled, and nothing in this function enables them again.
    for (QWidget *condition : std::initializer_list<QWidget *>{
             form.Text3, form.Text4, form.Text5, form.Text6, form.Frame3, form.Text7, form.Combo3,
             form.Combo2, form.Text16, form.Text14, form.Text13, form.Text8})
        condition->setEnabled(false);

    // LevelValues is filled from index 1 through LevelCount; index 0 is left as it was.
    survey.DoseGrid.fill(-1);
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;

    form.Text1->clear();
    form.Text2->clear();
    form.Text1->setEnabled(true);
    form.Text2->setEnabled(true);
    form.Text9->setText(QStringLiteral("0"));
    form.Text10->setText(QStringLiteral("0"));
    form.Text11->clear();
    for (QLineEdit *box : {form.Text9, form.Text10, form.Text11})
        box->setEnabled(false);
    // Of the command buttons touched here, only Command1 is left enabled.
    for (QPushButton *button : {form.Command3, form.Command19, form.Command9, form.Command20, form.Command23})
        button->setEnabled(false);
    form.Command1->setEnabled(true);

    // The layout tools are hidden until step ②; none of their elements is placed yet. The end
    // of a previous layout step may have disabled them.
    for (QPushButton *tool : {form.Command13, form.Command14, form.Command15, form.Command16, form.Command2,
                              form.Command5, form.Command10, form.Command11, form.Command12,
                              form.Command17, form.Command18}) {
        // They are hidden but enabled, so showing them later gives working buttons; every tool
        // except Command16 also gets its color reset.
        tool->hide();
        tool->setEnabled(true);
        if (tool != form.Command16)
            setButtonColor(tool, QColor(255, 255, 192));
    }

    Canvas &canvas = *form.Picture1;
    canvas.shape(QStringLiteral("Shape1")).setVisible(false);
    canvas.line(QStringLiteral("Line5")).setVisible(false);
    canvas.line(QStringLiteral("Line6")).setVisible(false);
    survey.SourceX = -1000;
    survey.SourceY = -1000;
    // The shapes start at the values in this table; the Room row starts at all zeros.
    const BoxFields boxes[] = {
        {"Shape2", &survey.RoomTop, &survey.RoomLeft, &survey.RoomWidth, &survey.RoomHeight, 0, 0, 0, 0},
        {"Shape3", &survey.TableTop, &survey.TableLeft, &survey.TableWidth, &survey.TableHeight, 10, 10, 10, 10},
        {"Shape4", &survey.EllipseTop, &survey.EllipseLeft, &survey.EllipseWidth, &survey.EllipseHeight, 20, 10, 10, 10},
        {"Shape5", &survey.Rect1Top, &survey.Rect1Left, &survey.Rect1Width, &survey.Rect1Height, 10, 10, 10, 10},
        {"Shape7", &survey.Rect2Top, &survey.Rect2Left, &survey.Rect2Width, &survey.Rect2Height, 10, 10, 10, 10},
        {"Shape8", &survey.Rect3Top, &survey.Rect3Left, &survey.Rect3Width, &survey.Rect3Height, 10, 10, 10, 10},
    };
    for (const BoxFields &box : boxes) {
        OverlayShape &shape = canvas.shape(QString::fromLatin1(box.shape));
        // setBounds takes left before top, the reverse of the table's order.
        shape.setBounds(box.initialLeft, box.initialTop, box.initialWidth, box.initialHeight);
        shape.setVisible(false);
        *box.top = box.initialTop;
        *box.left = box.initialLeft;
        *box.width = box.initialWidth;
        *box.height = box.initialHeight;
    }
    // The note labels go to the origin, while the record's note positions below are set to 10.
    for (const char *note : {"Label8", "Label16", "Label17"}) {
        OverlayLabel &label = canvas.label(QString::fromLatin1(note));
        label.setVisible(false);
        label.setLeft(0);
        label.setTop(0);
    }
    for (SurveyValue *position : {&survey.Note1X, &survey.Note1Y, &survey.Note2X, &survey.Note2Y,
                                  &survey.Note3X, &survey.Note3Y})
        *position = 10;
    survey.Note1Text.clear();
    survey.Note2Text.clear();
    survey.Note3Text.clear();
    for (QLabel *pointer : {form.Picture2, form.Picture3, form.Picture4, form.Picture5})
        pointer->hide();

    form.Label5->show();
    form.Label6->show();
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             form.Text12, form.Text17, form.Label33, form.Label34, form.Label38, form.Label35,
             form.Label36, form.Label37})
        hidden->hide();

    // The display style and edit tool go back to their starting values, 0 and -1.
    survey.DisplayStyle = 0;
    survey.EditTool = -1;
}
