// Starting a new survey, and giving up the work in progress: reset to the grid set-up,
// cancel-all and the close box.
#include "windows/input/Form1.h"

#include "model/InitialValues.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "windows/input/ResetSurvey.h"
#include "windows/input/ToolButtonColors.h"
#include "windows/start/StartIntents.h"

#include <QComboBox>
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

} // namespace

void Form1::startNewSurvey()
{
    Picture1->clear();
    InitSurvey();
    Survey().SurveyOrigin = qint16(0);
    show();
    activateWindow();
    Text1->setFocus();
}

void Form1::showInitialValues()
{
    fillChoices(Combo1,
        { QStringLiteral("μSv/h"), QStringLiteral("μSv"), QStringLiteral("μGy/h"), QStringLiteral("μGy") },
        QStringLiteral("μSv/h"));
    const InitialConditionTexts initial = initialConditionTexts();
    fillChoices(Combo2, { QStringLiteral("水"), QStringLiteral("PMMA"), QStringLiteral("人体模型") },
        initial.phantom);
    fillChoices(Combo3, { QStringLiteral("下向き"), QStringLiteral("上向き"), QStringLiteral("横向き") },
        initial.beamDirection);

    (initial.exposureMode == QStringLiteral("透視モード") ? Option12 : Option13)->setChecked(true);
    Text7->setText(initial.exposureTime);
    for (QLineEdit *box : { Text3, Text4, Text5, Text6, Text8, Text14 })
        box->clear();
    Text13->setText(initial.measureDate);
    showMeasurementRecord(MeasurementRecord());
    Text16->setText(initial.measureHeightCm);
    Text15->setText(QString::number(InitialMeshSpacingCm));

    // Grids, boxes, buttons, layout elements and labels as before any grid set-up.
    resetToGridSetup();

    // The text strings sit where a never-placed one sits until the layout step places them.
    for (PlanElement note : PlanNotes) {
        OverlayLabel &label = Picture1->label(note);
        label.setLeft(planEntry(note).unplacedPoint.x);
        label.setTop(planEntry(note).unplacedPoint.y);
    }
}

void Form1::resetToGridSetup()
{
    SurveyRecord &survey = Survey();
    survey.DoseGrid.fill(-1);

    Text1->clear();
    Text2->clear();
    Text1->setEnabled(true);
    Text2->setEnabled(true);
    Command1->setEnabled(true);
    // The end of a layout step or a return from the map may have hidden the spacing box or
    // locked the unit; the grid set-up needs both.
    Text15->setEnabled(true);
    Text15->show();
    Combo1->setEnabled(true);

    Text9->setText(QStringLiteral("0"));
    Text10->setText(QStringLiteral("0"));
    Text11->clear();
    // The unit beside the dose box is the grid set-up's: none before its "OK".
    Label3->clear();
    walkMarker().setVisible(false);
    for (QWidget *control : std::initializer_list<QWidget *> {
             Text9, Text10, Text11, Command3, Command19, Command9, Command20, Command23 })
        control->setEnabled(false);

    // The layout tools wait hidden for step ②, with none of their elements placed.
    for (QPushButton *tool : { Command13, Command14, Command15, Command16, Command2, Command5, Command10,
             Command11, Command12, Command17, Command18, UnderlayLoadButton, UnderlayPlaceButton }) {
        tool->hide();
        tool->setEnabled(true);
        if (tool != Command16 && tool != UnderlayLoadButton && tool != UnderlayPlaceButton)
            setButtonColor(tool, ToolAbsentColor);
    }
    // Every element of the plan hidden; the source and the boxes get the values of a survey in
    // which they were never placed, the text strings keep theirs.
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.isBox()) {
            const PlanBoxValues &unplaced = entry.unplacedBox;
            Picture1->shape(entry.element)
                .setBounds(unplaced.left, unplaced.top, unplaced.width, unplaced.height);
            survey.*entry.box.top = unplaced.top;
            survey.*entry.box.left = unplaced.left;
            survey.*entry.box.width = unplaced.width;
            survey.*entry.box.height = unplaced.height;
        } else if (entry.element == PlanElement::SourceDot) { // the source's position
            survey.*entry.point.x = entry.unplacedPoint.x;
            survey.*entry.point.y = entry.unplacedPoint.y;
        }
        Picture1->overlay(entry.element).setVisible(false);
    }

    for (QLabel *pointer : { Picture2, Picture3, Picture4, Picture5 })
        pointer->hide();
    Label5->show();
    Label6->show();
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             Label33, Label34, Label38, Text12, Text17, Label35, Label36, Label37 })
        hidden->hide();
    for (QWidget *condition : std::initializer_list<QWidget *> {
             Text3, Text4, Text5, Text6, Frame3, Text7, Combo3, Combo2, Text16, Text14, Text13, Text8 })
        condition->setEnabled(false);

    survey.Window.DisplayStyle = 0;
    survey.Window.EditTool = NoTool;
    // No grid: every value given up, entry closed.
    m_walk.setOpen(false);
    m_walk.restart(ValueGrid(), std::nullopt);
}

void Form1::Command4_Click()
{
    if (Dialogs().message(
            QStringLiteral(
                " リセットすると、これまでの入力データが失われます。 本当にリセットしていいですか？"),
            MessageStyle::OkCancel, DialogAnswer::Cancel)
        != DialogAnswer::Ok)
        return;
    Picture1->clear();
    ResetSurvey();
    Text1->setFocus();
}

bool Form1::confirmCancelAll()
{
    return Dialogs().message(QStringLiteral(" 入力したすべてのデータを本当に取り消していいですか？ "),
               MessageStyle::YesNo, DialogAnswer::No)
        == DialogAnswer::Yes;
}

void Form1::Command22_Click()
{
    if (!confirmCancelAll())
        return;
    dropRecoveryCopy();
    hide();
    returnToStart();
}

// The close box gives the typed survey up just as "すべて取り消し" does, so it asks the same
// question; on No the window stays.
void Form1::Form_Unload(bool &cancel)
{
    cancel = !confirmCancelAll();
    if (cancel)
        return;
    dropRecoveryCopy();
    returnToStart();
}
