// A survey opened after another one starts clean: a ".bnp" file takes nothing of the survey
// before it, and closing the map window with its close box spoils nothing of the next file.
#include "MapLevelControls.h"
#include "ReopenFixture.h"

#include "model/ShiftJis.h"
#include "model/SurveyDataFile.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"
#include "windows/start/Form7.h"

#include <QDate>

namespace {

// Builds on ReopenTest and uses its folder, dialogs, map and file helpers; openFile sets map, so
// every test here calls openFile before it touches map.
class NextSurveyTest : public ReopenTest {
protected:
    void TearDown() override
    {
        // Form3 and Form7 come from instance(), so each test gets the same windows, and one left
        // shown would still be shown in the next test.
        Form3::instance().hide();
        Form7::instance().hide();
        ReopenTest::TearDown();
    }

    // Opens `name` of the current directory with the data file window, as its "OK" does.
    void openFile(const QString &name)
    {
        Form3 &window = Form3::instance();
        window.show();
        // Both lists are pointed at the test folder, so the file list holds the files the test has
        // just written there.
        control<DirListBox>(window, "Dir1")->setPath(folder.path());
        FileListBox *files = control<FileListBox>(window, "File1");
        files->setPath(folder.path());
        const auto items = files->findItems(name, Qt::MatchExactly);
        // A failed ASSERT in this helper returns only from the helper, so the test goes on with
        // map as it was.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        files->setCurrentItem(items.front());
        window.Command1_Click();
        // The streamed text is built only when the check fails, so front() is never called on an
        // empty list.
        ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text.toStdString();
        // The OK shows the map window, and the last test checks that it is visible after each
        // open.
        map = &Form5::instance();
    }

    // A 3 × 3 ".bnp" survey with two levels, a source and nothing else.
    static QByteArray bnpSurvey()
    {
        // The Japanese text goes through ShiftJis::encode and is dereferenced, so encoding must
        // succeed; the ASCII parts need no encoding. The two lines after the second "2" hold 60
        // and 30, which the last test expects back as levels 1 and 2.
        return *ShiftJis::encode(QStringLiteral("旧形式\r\n2\r\n2\r\n"))
            + "10,20,30\r\n40,50,60\r\n70,80,90\r\n2\r\n60,0,0\r\n30,0,0\r\n"
            + *ShiftJis::encode(QStringLiteral("μSv/h\r\n"))
            + "100,100, 0,0,0,0, 10,10,10,10, 20,10,10,10, "
              "10,10,10,10\r\n10,10\r\n\r\n10,10\r\n\r\n10,10\r\n\r\n";
    }

    // The previous survey: every field the ".bnp" file does not hold set to something of its own.
    static void fillPreviousSurvey()
    {
        // Each value differs from what the first test expects after the open, so any value left
        // over fails a check.
        SurveyRecord &s = Survey();
        s.RoomName = QStringLiteral("前の検査室");
        s.DeviceModel = QStringLiteral("前の装置");
        s.TubeVoltage = QStringLiteral("80");
        s.TubeCurrent = QStringLiteral("3");
        s.ExposureMode = QStringLiteral("撮影モード");
        s.ExposureTime = QStringLiteral("0.1");
        s.Phantom = QStringLiteral("PMMA");
        s.MeasureHeightCm = QStringLiteral("120");
        s.Instrument = QStringLiteral("前の測定器");
        s.Measurer = QStringLiteral("前の測定者");
        s.MeasureDate = QStringLiteral("01-02-2020");
        s.BeamDirection = QStringLiteral("横向き");
        s.MeshSpacingCm = 30;
        s.CanvasFontSize = 10;
        s.Rect2Top = 120.0;
        s.Rect2Left = 40.0;
        // A point is added, so the test can only pass if the whole evaluation is dropped, not just
        // its points.
        s.Evaluation = DoseEvaluation();
        s.Evaluation->points.push_back(
            { QStringLiteral("前の扉"), 100, 100, 1, StandardLimits::ControlledArea });
    }
};

TEST_F(NextSurveyTest, OlderFileStartsFromTheInitialValuesOfWhatItDoesNotHold)
{
    fillPreviousSurvey();
    writeFile(QStringLiteral("old.bnp"), bnpSurvey());
    openFile(QStringLiteral("old.bnp"));

    const SurveyRecord &s = Survey();
    // The loop walks pointers to the fields, so one check covers all six fields that must come
    // back empty.
    for (const QString *empty :
        { &s.RoomName, &s.DeviceModel, &s.TubeVoltage, &s.TubeCurrent, &s.Instrument, &s.Measurer })
        EXPECT_EQ(*empty, QString());
    EXPECT_EQ(s.ExposureMode, QStringLiteral("透視モード"));
    EXPECT_EQ(s.ExposureTime, QStringLiteral("連続"));
    EXPECT_EQ(s.Phantom, QStringLiteral("水"));
    EXPECT_EQ(s.MeasureHeightCm, QStringLiteral("100"));
    EXPECT_EQ(s.BeamDirection, QStringLiteral("下向き"));
    // The date is today's in the same MM-dd-yyyy form as the "01-02-2020" set before, so the old
    // date cannot pass this check.
    EXPECT_EQ(s.MeasureDate, QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    EXPECT_TRUE(s.MeshSpacingCm.isEmpty());
    EXPECT_EQ(s.CanvasFontSize.toDouble(), 14); // the size for a 3 × 3 grid, not the 10 before
    // This is 10, not the 120 set before.
    EXPECT_EQ(s.Rect2Top.toDouble(), 10);
    EXPECT_FALSE(s.Evaluation.has_value());
    // The map window must show the fresh values too, not only the record.
    EXPECT_FALSE(control<Canvas>(*map, "Picture1")->shape(QStringLiteral("Shape7")).isVisible());
    EXPECT_EQ(control<QLineEdit>(*map, "Text3")->text(), QString());
    EXPECT_EQ(control<QLineEdit>(*map, "Text7")->text(), QStringLiteral("水"));

    // Saved, the file says nothing of the survey before.
    ASSERT_TRUE(SurveyDataFile::write(s, QStringLiteral("new.kvd")));
    const QByteArray saved = readFile(QStringLiteral("new.kvd"));
    // Every earlier text starts with "前の", so this one check covers the room, device, instrument,
    // measurer and door point.
    EXPECT_FALSE(saved.contains(*ShiftJis::encode(QStringLiteral("前の"))));
    EXPECT_FALSE(saved.contains("01-02-2020"));
}

TEST_F(NextSurveyTest, MeshSpacingOfAnOlderFileIsEnteredAfterTheReturnToInput)
{
    writeFile(QStringLiteral("old.bnp"), bnpSurvey());
    openFile(QStringLiteral("old.bnp"));
    // The Yes answers the question that Command20 asks before it goes back to input.
    dialogs->messageAnswers = { DialogAnswer::Yes };
    map->Command20_Click();

    QLineEdit *spacing = inputBox("Text15");
    EXPECT_TRUE(spacing->isVisible());
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_EQ(spacing->text(), QString());
    // Only the spacing box opens, because the .bnp file has no spacing.
    EXPECT_FALSE(inputBox("Text1")->isEnabled()); // the grid itself stays as measured
    spacing->setText(QStringLiteral("40"));
    input->Text15_LostFocus(); // as the focus leaves the box
    EXPECT_EQ(Survey().MeshSpacingCm.toDouble(), 40);

    // A survey that has its spacing comes back with the box locked, as before.
    Survey().PointCountX = 3;
    Survey().PointCountY = 3;
    map->show();
    dialogs->messageAnswers = { DialogAnswer::Yes };
    map->Command20_Click();
    EXPECT_EQ(spacing->text(), QStringLiteral("40"));
    EXPECT_FALSE(spacing->isEnabled());
}

TEST_F(NextSurveyTest, EvaluationOfASavedSurveyComesBackWithItAndNotWithANewOne)
{
    SurveyRecord &s = Survey();
    writeFile(QStringLiteral("old.bnp"), bnpSurvey());
    openFile(QStringLiteral("old.bnp"));
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 20;
    evaluation.points.push_back(
        { QStringLiteral("操作者位置"), 50, 150, 0.5, StandardLimits::ControlledArea });
    s.Evaluation = evaluation;
    ASSERT_TRUE(SurveyDataFile::write(s, QStringLiteral("rated.kvd")));
    // Clearing the evaluation means that a value seen after the reopen can only come from
    // rated.kvd.
    s.Evaluation.reset();

    // The close must be accepted before openFile can show the map for the saved file.
    ASSERT_TRUE(map->close());
    openFile(QStringLiteral("rated.kvd"));
    ASSERT_TRUE(s.Evaluation.has_value());
    EXPECT_EQ(*s.Evaluation, evaluation);

    // A new survey must not take the evaluation of the one before it.
    InitSurvey();
    EXPECT_FALSE(s.Evaluation.has_value());
}

TEST_F(NextSurveyTest, CloseBoxOfTheMapLeavesTheNextFileItsLevelsAndCaption)
{
    SurveyRecord &s = Survey();
    writeFile(QStringLiteral("old.bnp"), bnpSurvey());
    openFile(QStringLiteral("old.bnp"));
    ASSERT_TRUE(SurveyDataFile::write(s, QStringLiteral("saved.kvd")));

    // The .bnp file is opened first, then the .kvd file, each after the map is closed with its
    // close box.
    for (const QString &name : { QStringLiteral("old.bnp"), QStringLiteral("saved.kvd") }) {
        SCOPED_TRACE(name.toStdString());
        // No answer is queued, and the close must still succeed with MapSaved at 1.
        s.Window.MapSaved = 1;
        ASSERT_TRUE(map->close());
        // map is fetched again after the close, and openFile also updates it.
        map = &Form5::instance();
        openFile(name);
        EXPECT_EQ(s.LevelValues[1].toDouble(), 60);
        EXPECT_EQ(s.LevelValues[2].toDouble(), 30);
        EXPECT_EQ(levelBox(*map, 1)->text(), QStringLiteral("60"));
        EXPECT_EQ(levelBox(*map, 2)->text(), QStringLiteral("30"));
        EXPECT_EQ(map->windowTitle(), QStringLiteral("散乱線分布図"));
        EXPECT_TRUE(map->isVisible());
    }
}

} // namespace
