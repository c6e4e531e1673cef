// Work files under attack and bad luck: a full disk while "B2F.dat" is written, links planted under
// the work names, and the exit that deletes the work files.
#include "ReopenFixture.h"

#include "FileSizeLimit.h"
#include "model/SurveyDataFile.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"
#include "windows/start/Form7.h"

#include <QFileInfo>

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
        ASSERT_TRUE(SurveyDataFile::write(s, name, DoseRowSource::MeasuredDose));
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
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(entries(), QStringList { "room.kvd" });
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
