// The map window's saves on a full disk: the survey and the image report the system's reason,
// never success, and the earlier file under the chosen name stays byte for byte.
#include "MapTestSupport.h"

#include "FileSizeLimit.h"
#include "MapWindowDrawing.h"

#include <cerrno>
#include <cstring>

namespace {

// The fixture is a 2×2 survey with measured values and an unsaved map layout, so both saves have
// content to write.
class FailedSaveTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(2, 2, 0, 20);
        SurveyRecord &r = Survey();
        r.RoomName = QStringLiteral("第１撮影室");
        r.MeshSpacingCm = 50;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                r.MeasuredDose[i][j] = 5.0 * i + j;
        // MapSaved starts at 0, so the tests can check that a failed save leaves it there.
        r.Window.MapSaved = 0;
        DrawMapLayout();
    }

    // earlierFile plants "earlier" under the name that will be chosen, so the checks can prove the
    // failed save left its bytes alone.
    QString earlierFile(const QString &name) const
    {
        const QString path = workDir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("earlier");
        return path;
    }

    QByteArray bytesOf(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList entries() const
    {
        // Hidden entries are listed too, so any extra file left behind by the failed save, hidden
        // or not, breaks the equality with the single expected name.
        return QDir(workDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // This is the system's text for EFBIG in the local 8-bit encoding, which both failure messages
    // are expected to end with.
    static QString fullDiskReason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }
};

TEST_F(FailedSaveTest, SurveyNotSavedSaysWhyAndKeepsTheEarlierFile)
{
    const QString path = earlierFile(QStringLiteral("room.kvd"));
    // The queued answer is taken as the file name chosen in the save dialog.
    dialogs->fileAnswers.push_back(path);
    {
        // The limit lives only in this block, so it is gone before the checks read the file back.
        FileSizeLimit fullDisk(64);
        Form5::instance().Command15_Click();
    }
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
        QStringLiteral("散乱線分布データを保存できませんでした。\nファイル %1 に書き込めません: %2")
            .arg(path, fullDiskReason()));
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    // A failed save leaves the survey marked unsaved.
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);
    EXPECT_EQ(bytesOf(path), "earlier");
    EXPECT_EQ(entries(), QStringList { "room.kvd" });
}

TEST_F(FailedSaveTest, ImageNotSavedSaysWhyAndKeepsTheEarlierFileInEveryFormat)
{
    for (const QString &name :
        { QStringLiteral("map.png"), QStringLiteral("map.pdf"), QStringLiteral("map.svg") }) {
        SCOPED_TRACE(name.toStdString());
        // Messages are cleared each round so that exactly one message per format is expected. The
        // file is removed at the end so the next format finds an empty folder.
        dialogs->messages.clear();
        const QString path = earlierFile(name);
        dialogs->fileAnswers.push_back(path);
        {
            FileSizeLimit fullDisk(64);
            Form5::instance().Command17_Click();
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text,
            QStringLiteral("散乱線分布画像を保存できませんでした。\n出力ファイルを書き込めません: %1 (%2)")
                .arg(QDir::toNativeSeparators(path), fullDiskReason()));
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(bytesOf(path), "earlier");
        QFile::remove(path);
        EXPECT_EQ(entries(), QStringList());
    }
}

} // namespace
