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
    // These are set directly in the survey; after InitSurvey they read back as qint16 zero.
    Survey().LevelValues[3] = 5.0;
    Survey().RoomWidth = 400.0;
    // Visibility and enabled changes made here must be undone by InitSurvey, as the checks below
    // show.
    button("Command14")->show();
    box("Text15")->hide();
    combo("Combo1")->setEnabled(false);

    InitSurvey();

    const SurveyRecord &survey = Survey();
    EXPECT_EQ(combo("Combo1")->count(), 5);
    EXPECT_EQ(combo("Combo2")->count(), 4);
    EXPECT_EQ(combo("Combo3")->count(), 4);
    EXPECT_EQ(combo("Combo1")->itemText(1), QStringLiteral("μSv"));
    // The fifth unit entry is an empty text.
    EXPECT_EQ(combo("Combo1")->itemText(4), QString());
    EXPECT_EQ(combo("Combo1")->currentText(), QStringLiteral("μSv/h"));
    EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("水"));
    EXPECT_EQ(combo("Combo3")->currentText(), QStringLiteral("下向き"));
    // The date box takes today's date, written as MM-dd-yyyy.
    EXPECT_EQ(box("Text13")->text(), QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    EXPECT_EQ(box("Text7")->text(), QStringLiteral("連続"));
    EXPECT_EQ(box("Text16")->text(), QStringLiteral("100"));
    EXPECT_EQ(box("Text15")->text(), QStringLiteral("50"));
    EXPECT_TRUE(control<QRadioButton>(*form, "Option12")->isChecked());
    EXPECT_TRUE(box("Text1")->text().isEmpty());

    // Every cell of both DoseGrid layers from 0 to 250 inclusive must be -1; the ASSERT stops at
    // the first bad cell and prints its x, y.
    for (int x = 0; x <= 250; ++x)
        for (int y = 0; y <= 250; ++y)
            ASSERT_TRUE(survey.DoseGrid(0, x, y) == -1 && survey.DoseGrid(1, x, y) == -1) << x << "," << y;
    EXPECT_EQ(survey.LevelValues[3], SurveyValue(qint16(0)));
    EXPECT_EQ(survey.MeshSpacingCm, SurveyValue(qint16(50)));
    // These are compared with qint16 SurveyValues, so the value and its kind must both match.
    EXPECT_EQ(survey.SourceX, SurveyValue(qint16(-1000)));
    EXPECT_EQ(survey.EllipseTop, SurveyValue(qint16(20)));
    EXPECT_EQ(survey.RoomWidth, SurveyValue(qint16(0)));
    EXPECT_EQ(survey.Note2Y, SurveyValue(qint16(10)));
    // -1 means no tool; setting up a grid changes it to 0.
    EXPECT_EQ(survey.Window.EditTool, SurveyValue(qint16(-1)));
    EXPECT_EQ(survey.DoseUnit, QStringLiteral("μSv/h"));

    // Only the grid size, spacing and unit can be entered.
    for (const char *enabled : { "Text1", "Text2", "Command1", "Text15", "Combo1" })
        EXPECT_TRUE(control<QWidget>(*form, enabled)->isEnabled()) << enabled;
    for (const char *disabled : { "Text3", "Frame3", "Combo2", "Text8", "Text9", "Text11", "Command3",
             "Command19", "Command9", "Command20", "Command23" })
        EXPECT_FALSE(control<QWidget>(*form, disabled)->isEnabled()) << disabled;
    for (const char *hidden : { "Command14", "Command16", "Picture2", "Text12", "Label38", "Label37" })
        EXPECT_FALSE(control<QWidget>(*form, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(box("Text15")->isVisible());
    EXPECT_TRUE(label("Label5")->isVisible());
    EXPECT_TRUE(label("Label6")->isVisible());
    EXPECT_FALSE(marker().isVisible());
    const OverlayShape &table = canvas()->shape(QStringLiteral("Shape3"));
    EXPECT_FALSE(table.isVisible());
    // The hidden table still keeps the 10, 10, 10, 10 bounds of a new survey, unlike the zero
    // bounds it has after delete.
    EXPECT_EQ(QRectF(table.left(), table.top(), table.width(), table.height()), QRectF(10, 10, 10, 10));
}
