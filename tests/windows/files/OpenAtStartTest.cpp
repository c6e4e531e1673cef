// kelvo FILE.kvd: the start opens the survey as the data file window's "OK" does and shows the
// map window; a survey that cannot be opened gets that window's message and the start window.
#include "ReopenFixture.h"

#include "model/RecoveryCopy.h"
#include "windows/files/Form3.h"
#include "windows/start/Form7.h"

namespace {

const QString SampleName = QStringLiteral("sample_fluoroscopy_room.kvd");

class OpenAtStartTest : public ReopenTest {
protected:
    void SetUp() override
    {
        ReopenTest::SetUp();
        input->hide();
        RecoveryCopy::remove();
        start = &Form7::instance();
        start->hide();
    }

    void TearDown() override
    {
        start->hide();
        RecoveryCopy::remove();
        ReopenTest::TearDown();
    }

    // The sample in a folder apart from the current one, as a file manager passes it: absolute.
    QString sampleElsewhere() const
    {
        QDir surveys(folder.path());
        EXPECT_TRUE(surveys.mkpath(QStringLiteral("surveys")) && surveys.cd(QStringLiteral("surveys")));
        const QString path = surveys.filePath(SampleName);
        EXPECT_TRUE(QFile::copy(QStringLiteral(KELVO_SAMPLES_DIR "/") + SampleName, path));
        return path;
    }

    Form7 *start = nullptr;
};

TEST_F(OpenAtStartTest, ASavedSurveyOpensInTheMapWindowAndItsGridIsWrittenInTheWorkFolder)
{
    start->begin(sampleElsewhere());

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(Form3::instance().isVisible());
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(Survey().Window.SelectedFileName, SampleName);
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 1);
    EXPECT_TRUE(readFile(QStringLiteral("B2F.dat")).startsWith("013\r\n011\r\n"));
    EXPECT_TRUE(control<QPushButton>(*map, "Command13")->isEnabled());
}

TEST_F(OpenAtStartTest, ASurveyThatCannotBeOpenedGetsTheDataFileWindowsMessageThenTheStartWindow)
{
    writeFile(QStringLiteral("cut.kvd"), "comment\r\n5\r\n4\r\n50\r\n 1.000E+00 2.000E+00\r\n");
    writeFile(QStringLiteral("notes.txt"), "comment\r\n");
    const QString notRead = QStringLiteral("ファイルが正しく読めません。");
    struct Case {
        QString file;
        QString messageStart;
        bool blockWorkFile;
    };
    const Case cases[] = {
        { QStringLiteral("missing.kvd"), notRead, false },
        { QStringLiteral("cut.kvd"), notRead, false },
        { QStringLiteral("notes.txt"), notRead, false },
        // The survey reads, but "B2F.dat" cannot be written (a folder stands under its name).
        { sampleElsewhere(), QStringLiteral("作業ファイルを書き込めません。\n"), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs->messages.clear();
        start->hide();
        if (c.blockWorkFile) {
            ASSERT_TRUE(QDir().mkdir(QStringLiteral("B2F.dat")));
        }

        start->begin(QFileInfo(c.file).absoluteFilePath());

        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_TRUE(dialogs->messages[0].text.startsWith(c.messageStart))
            << dialogs->messages[0].text.toStdString();
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_TRUE(start->isVisible());
        EXPECT_FALSE(map->isVisible());
        EXPECT_FALSE(Form3::instance().isVisible());
    }
}

// An unsaved survey restored from the recovery copy goes before the file; declined, the file opens.
TEST_F(OpenAtStartTest, TheRecoveryCopyIsOfferedFirst)
{
    const QString path = sampleElsewhere();
    input->show();
    setUpGrid(3, 2);
    // Yes first: the restored record is the one the copy is written from again for No.
    for (const DialogAnswer answer : { DialogAnswer::Yes, DialogAnswer::No }) {
        SCOPED_TRACE(answer == DialogAnswer::Yes ? "Yes" : "No");
        ASSERT_TRUE(RecoveryCopy::write(Survey()));
        input->hide();
        map->hide();
        InitSurvey();
        dialogs->messages.clear();
        dialogs->messageAnswers = { answer };

        start->begin(path);

        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
        EXPECT_EQ(input->isVisible(), answer == DialogAnswer::Yes);
        EXPECT_EQ(map->isVisible(), answer == DialogAnswer::No);
        EXPECT_FALSE(start->isVisible());
        EXPECT_EQ(RecoveryCopy::exists(), answer == DialogAnswer::Yes);
        RecoveryCopy::remove();
    }
}

} // namespace
