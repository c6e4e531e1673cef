// The recovery copy of the input window: kept after changes (at most once a second), offered at
// the next start, and gone after a normal end.
#include "InputWindowFixture.h"

#include "model/RecoveryCopy.h"
#include "windows/start/Form7.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

const QString RestoreQuestion = QStringLiteral(" 前回終了時の入力データがあります。復元しますか？ ");

class RecoveryCopyTest : public InputWindowTest {
protected:
    void SetUp() override
    {
        InputWindowTest::SetUp();
        RecoveryCopy::remove();
    }
    void TearDown() override
    {
        InputWindowTest::TearDown();
        Form7::instance().hide();
        RecoveryCopy::remove();
    }

    // A 3 × 2 grid with the first three points entered, then the copy written by its timer.
    void enterAndWaitForTheCopy()
    {
        setUpGrid(3, 2);
        enterAll({ QStringLiteral("1.5"), QStringLiteral("20"), QStringLiteral("300") });
        ASSERT_TRUE(QTest::qWaitFor([] { return RecoveryCopy::exists(); }, 3000));
    }

    // What a crash leaves: the survey record and the window are gone, the copy stays.
    void restartWithAnswer(DialogAnswer answer)
    {
        form->hide();
        InitSurvey();
        dialogs->messages.clear();
        dialogs->messageAnswers = { answer };
        Form7::instance().show();
        Form7::instance().offerRecovery();
    }
};

TEST_F(RecoveryCopyTest, NothingIsKeptBeforeTheGridIsSetUp)
{
    QTest::mouseClick(box("Text1"), Qt::LeftButton);
    QTest::keyClicks(box("Text1"), QStringLiteral("3"));
    QTest::qWait(1500);
    EXPECT_FALSE(RecoveryCopy::exists());
}

TEST_F(RecoveryCopyTest, EnteredValuesAreKeptAsAProvisionalFile)
{
    enterAndWaitForTheCopy();
    // Each dose entry is a change; the copy follows the last one within the second.
    typeAndEnter(box("Text11"), QStringLiteral("4000"));
    QTest::qWait(1500);

    const auto kept = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(RecoveryCopy::read(*kept).ok());
    EXPECT_EQ(kept->PointCountX.toInt(), 3);
    EXPECT_EQ(kept->PointCountY.toInt(), 2);
    // Row by row, X fastest.
    EXPECT_EQ(kept->Measured.value(0, 0), 1.5);
    EXPECT_EQ(kept->Measured.value(1, 0), 20);
    EXPECT_EQ(kept->Measured.value(2, 0), 300);
    EXPECT_EQ(kept->Measured.value(0, 1), 4000);
    EXPECT_FALSE(kept->Measured.points[1][1].hasValue());
}

TEST_F(RecoveryCopyTest, YesAtTheNextStartRestoresTheInputWindow)
{
    enterAndWaitForTheCopy();
    restartWithAnswer(DialogAnswer::Yes);

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, RestoreQuestion);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Form7::instance().isVisible());
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("3"));
    EXPECT_EQ(box("Text2")->text(), QStringLiteral("2"));
    EXPECT_EQ(value(0, 0), 1.5);
    EXPECT_EQ(value(1, 0), 20);
    EXPECT_EQ(value(2, 0), 300);
    EXPECT_EQ(value(0, 1), -1);
    EXPECT_EQ(Survey().SurveyOrigin.toInt(), 1);
    // The walk waits at the first missing point with the keyboard in the dose box: the next
    // reading goes there, not into a set-up box.
    EXPECT_EQ(form->focusWidget(), box("Text11"));
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("Text10")->text(), QStringLiteral("1"));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(marker().top(), 92);
    EXPECT_TRUE(button("PointTableButton")->isEnabled());
    QTest::keyClicks(box("Text11"), QStringLiteral("70"));
    QTest::keyClick(box("Text11"), Qt::Key_Return);
    EXPECT_EQ(value(0, 1), 70);
    EXPECT_EQ(value(0, 0), 1.5);
    EXPECT_EQ(box("Text1")->text(), QStringLiteral("3"));
    // The points come back on the canvas as after a provisional load.
    const std::vector<QString> texts = printedTexts();
    for (const char *label : { "1.5", "20.", "300." })
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromLatin1(label)), texts.end()) << label;
}

TEST_F(RecoveryCopyTest, NoAtTheNextStartDeletesTheCopy)
{
    enterAndWaitForTheCopy();
    restartWithAnswer(DialogAnswer::No);

    ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { RestoreQuestion });
    EXPECT_FALSE(RecoveryCopy::exists());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Form7::instance().isVisible());
    EXPECT_EQ(value(0, 0), -1);

    // Without a copy the start asks nothing.
    dialogs->messages.clear();
    Form7::instance().offerRecovery();
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(RecoveryCopyTest, EachWorkFolderHasItsOwnCopyThatOnlyAKelvoThereSees)
{
    QTemporaryDir first, second;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(first.path()));
    enterAndWaitForTheCopy();
    const QString firstCopy = RecoveryCopy::path();

    // A kelvo started in another folder neither offers nor deletes the first folder's copy.
    ASSERT_TRUE(QDir::setCurrent(second.path()));
    EXPECT_NE(RecoveryCopy::path(), firstCopy);
    restartWithAnswer(DialogAnswer::No);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(QFile::exists(firstCopy));

    // The same folder reached through a link or ".." is the same folder.
    ASSERT_TRUE(QFile::link(first.path(), second.filePath(QStringLiteral("link"))));
    EXPECT_EQ(RecoveryCopy::pathFor(second.filePath(QStringLiteral("link"))), firstCopy);
    EXPECT_EQ(
        RecoveryCopy::pathFor(first.filePath(QStringLiteral("../")) + QFileInfo(first.path()).fileName()),
        firstCopy);

    ASSERT_TRUE(QDir::setCurrent(first.path()));
    restartWithAnswer(DialogAnswer::No);
    EXPECT_EQ(dialogs->messageTexts(), std::vector<QString> { RestoreQuestion });
    EXPECT_FALSE(QFile::exists(firstCopy));
    QDir::setCurrent(previous);
}

TEST_F(RecoveryCopyTest, ADamagedCopyIsReportedAndDeleted)
{
    enterAndWaitForTheCopy();
    QFile copy(RecoveryCopy::path());
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("comment\r\n003\r\n");
    copy.close();
    restartWithAnswer(DialogAnswer::Yes);

    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_TRUE(dialogs->messages[1].text.startsWith(
        QStringLiteral(" 前回終了時の入力データを復元できませんでした。")));
    EXPECT_EQ(dialogs->messages[1].style, MessageStyle::Warning);
    EXPECT_FALSE(RecoveryCopy::exists());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(value(0, 0), -1);
}

TEST_F(RecoveryCopyTest, CancelAllAndExitDeleteTheCopyForGood)
{
    QTemporaryDir workDir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    for (const bool exitFromStart : { false, true }) {
        SCOPED_TRACE(exitFromStart ? "exit from the start window" : "すべて取り消し");
        form->show();
        form->resetToGridSetup();
        enterAndWaitForTheCopy();
        // A change just before the end leaves a write pending; it must not bring the copy back.
        typeAndEnter(box("Text11"), QStringLiteral("7"));
        if (exitFromStart) {
            Form7::instance().show();
            control<QPushButton>(Form7::instance(), "Command5")->click();
        } else {
            dialogs->messageAnswers = { DialogAnswer::Yes };
            button("Command22")->click();
        }
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(RecoveryCopy::exists());
        QTest::qWait(1500);
        EXPECT_FALSE(RecoveryCopy::exists());
    }
    QDir::setCurrent(previous);
}

} // namespace
