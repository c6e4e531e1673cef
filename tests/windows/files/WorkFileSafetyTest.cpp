// Work files under attack and bad luck: a full disk while "B2F.dat" is written, links planted under
// the work names, and the exit that deletes the work files.
#include "ReopenFixture.h"

#include "FileSizeLimit.h"
#include "Watchdog.h"
#include "model/SurveyDataFile.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"
#include "windows/start/Form7.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

class WorkFileSafetyTest : public ReopenTest {
protected:
    void SetUp() override
    {
        ReopenTest::SetUp();
        window = &Form3::instance();
        window->show();
    }

    void TearDown() override
    {
        window->hide();
        ReopenTest::TearDown();
    }

    // A saved survey of 5 × 4 points ("B2F.dat" for it takes 250 bytes).
    void saveSurvey(const QString &name)
    {
        SurveyRecord &s = Survey();
        s.PointCountX = 5;
        s.PointCountY = 4;
        s.MeshCountX = 4;
        s.MeshCountY = 3;
        s.MeshSpacingCm = 50;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 4; ++j)
                s.MeasuredDose[i][j] = 10.0 * i + j;
        s.CanvasScaleHeight = 565.714f;
        s.CanvasScaleWidth = 600.0f;
        s.CanvasScaleTop = -132.857f;
        s.CanvasScaleLeft = -100.0f;
        s.CanvasFontSize = 14;
        ASSERT_TRUE(SurveyDataFile::write(s, name));
    }

    void openListed(const QString &name)
    {
        control<DirListBox>(*window, "Dir1")->setPath(folder.path());
        FileListBox *files = control<FileListBox>(*window, "File1");
        files->setPath(folder.path());
        const auto items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        files->setCurrentItem(items.front());
        window->Command1_Click();
    }

    QStringList entries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    Form3 *window = nullptr;
};

// "B2F.dat" that does not fit on the disk: the map window does not open on a partial grid.
TEST_F(WorkFileSafetyTest, DataFileWindowDoesNotOpenTheMapWhenTheGridCannotBeWrittenWhole)
{
    saveSurvey(QStringLiteral("room.kvd"));
    {
        FileSizeLimit fullDisk(100);
        openListed(QStringLiteral("room.kvd"));
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // The survey itself read fine: the message says that the work file could not be written, and
    // why.
    EXPECT_TRUE(dialogs->messages[0].text.startsWith(QStringLiteral("作業ファイルを書き込めません。\n")))
        << dialogs->messages[0].text.toStdString();
    EXPECT_TRUE(dialogs->messages[0].text.contains(QStringLiteral("B2F.dat")));
    EXPECT_FALSE(dialogs->messages[0].text.contains(QStringLiteral("Unknown error")));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(entries(), QStringList { "room.kvd" });
}

// A work folder where "B2F.dat" cannot be written (a folder stands under the name; as root,
// permissions would not stop the write) is told apart from a survey that does not read.
TEST_F(WorkFileSafetyTest, GridThatCannotBeWrittenIsReportedAsAWorkFileWithTheReason)
{
    saveSurvey(QStringLiteral("room.kvd"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("B2F.dat")));
    openListed(QStringLiteral("room.kvd"));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString text = dialogs->messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("作業ファイルを書き込めません。\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(EISDIR)))) << text.toStdString();
    EXPECT_FALSE(map->isVisible());
}

// A FIFO with a survey's name is not listed, and opening one (planted after the listing) fails at
// once instead of waiting for a writer.
TEST_F(WorkFileSafetyTest, FifoWithASurveysNameNeverBlocks)
{
    Watchdog watchdog(30);
    saveSurvey(QStringLiteral("room.kvd"));
    ASSERT_EQ(mkfifo("trap.kvd", 0600), 0);
    control<DirListBox>(*window, "Dir1")->setPath(folder.path());
    FileListBox *files = control<FileListBox>(*window, "File1");
    files->setPath(folder.path());
    EXPECT_EQ(files->count(), 1);
    EXPECT_TRUE(files->findItems(QStringLiteral("trap.kvd"), Qt::MatchExactly).isEmpty());

    ASSERT_TRUE(QFile::remove(QStringLiteral("room.kvd")));
    ASSERT_EQ(mkfifo("room.kvd", 0600), 0);
    const auto items = files->findItems(QStringLiteral("room.kvd"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    files->setCurrentItem(items.front());
    window->File1_Click(); // the comment preview reads the file too
    window->Command1_Click();
    EXPECT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("ファイルが正しく読めません。") });
    EXPECT_FALSE(map->isVisible());
}

// A link planted as "B2F.dat" is replaced by the grid; the file it pointed to stays as it was.
TEST_F(WorkFileSafetyTest, LinkPlantedAsTheGridIsReplacedNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("victim"));
    writeFile(victim, "precious");
    saveSurvey(QStringLiteral("room.kvd"));
    ASSERT_TRUE(QFile::link(victim, QStringLiteral("B2F.dat")));

    openListed(QStringLiteral("room.kvd"));
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_FALSE(QFileInfo(QStringLiteral("B2F.dat")).isSymLink());
    EXPECT_TRUE(readFile(QStringLiteral("B2F.dat")).startsWith("005\r\n004\r\n"));
}

// Exit removes a link under a work name or a stale engine temporary name as a link: the file it
// points to stays.
TEST_F(WorkFileSafetyTest, ExitRemovesLinksUnderWorkNamesNeverTheirTargets)
{
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath(QStringLiteral("victim"));
    writeFile(victim, "precious");
    for (const QString &name : { QStringLiteral("Temp.dat"), QStringLiteral("F2B_100.dat"),
             QStringLiteral("F2B_10.dat.tmp"), QStringLiteral("F2B_100.dat.tmp.Q1w2E3") })
        ASSERT_TRUE(QFile::link(victim, name));
    ASSERT_TRUE(
        QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("absent")), QStringLiteral("B2F.dat")));

    Form7::deleteWorkFiles(QDir::current());
    EXPECT_EQ(entries(), QStringList());
    EXPECT_EQ(readFile(victim), "precious");
}

} // namespace
