// A new survey: choice lists, default texts, initial record values and the first step.
#include "InputWindowFixture.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using InitSurveyTest = InputWindowTest;

TEST_F(InitSurveyTest, ASecondNewSurveyStartsFromTheSameInitialState)
{
    // Leave traces of a first survey: a grid, values, a level, a layout field, tools shown.
    setUpGrid(2, 2);
    enterAll({ "1", "2", "3", "4" });
    Survey().LevelValues[3] = 5.0;
    Survey().RoomWidth = 400.0;
    form->Command14->show();
    form->Text15->hide();
    form->Combo1->setEnabled(false);

    InitSurvey();

    const SurveyRecord &survey = Survey();
    EXPECT_EQ(form->Combo1->count(), 5);
    EXPECT_EQ(form->Combo2->count(), 4);
    EXPECT_EQ(form->Combo3->count(), 4);
    EXPECT_EQ(form->Combo1->itemText(1), QStringLiteral("μSv"));
    EXPECT_EQ(form->Combo1->itemText(4), QString());
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("μSv/h"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("水"));
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("下向き"));
    EXPECT_EQ(form->Text13->text(), QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    EXPECT_EQ(form->Text7->text(), QStringLiteral("連続"));
    EXPECT_EQ(form->Text16->text(), QStringLiteral("100"));
    EXPECT_EQ(form->Text15->text(), QStringLiteral("50"));
    EXPECT_TRUE(form->Option12->isChecked());
    EXPECT_TRUE(form->Text1->text().isEmpty());

    for (int x = 0; x <= 250; ++x)
        for (int y = 0; y <= 250; ++y)
            ASSERT_TRUE(survey.DoseGrid(0, x, y) == -1 && survey.DoseGrid(1, x, y) == -1) << x << "," << y;
    EXPECT_EQ(survey.LevelValues[3], SurveyValue(qint16(0)));
    EXPECT_EQ(survey.MeshSpacingCm, SurveyValue(qint16(50)));
    EXPECT_EQ(survey.SourceX, SurveyValue(qint16(-1000)));
    EXPECT_EQ(survey.EllipseTop, SurveyValue(qint16(20)));
    EXPECT_EQ(survey.RoomWidth, SurveyValue(qint16(0)));
    EXPECT_EQ(survey.Note2Y, SurveyValue(qint16(10)));
    EXPECT_EQ(survey.EditTool, SurveyValue(qint16(-1)));
    EXPECT_EQ(survey.DoseUnit, QStringLiteral("μSv/h"));

    // Only the grid size, spacing and unit can be entered.
    for (QWidget *enabled : std::initializer_list<QWidget *> {
             form->Text1, form->Text2, form->Command1, form->Text15, form->Combo1 })
        EXPECT_TRUE(enabled->isEnabled());
    for (QWidget *disabled :
        std::initializer_list<QWidget *> { form->Text3, form->Frame3, form->Combo2, form->Text8, form->Text9,
            form->Text11, form->Command3, form->Command19, form->Command9, form->Command20, form->Command23 })
        EXPECT_FALSE(disabled->isEnabled());
    for (QWidget *hidden : std::initializer_list<QWidget *> {
             form->Command14, form->Command16, form->Picture2, form->Text12, form->Label38, form->Label37 })
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(form->Text15->isVisible());
    EXPECT_TRUE(form->Label5->isVisible());
    EXPECT_TRUE(form->Label6->isVisible());
    EXPECT_FALSE(marker().isVisible());
    const OverlayShape &table = form->Picture1->shape(QStringLiteral("Shape3"));
    EXPECT_FALSE(table.isVisible());
    EXPECT_EQ(QRectF(table.left(), table.top(), table.width(), table.height()), QRectF(10, 10, 10, 10));
}
