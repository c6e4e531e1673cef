#include "model/SafeFileWrite.h"
#include "model/SurveyTextWriter.h"

#include "FileSizeLimit.h"
#include "FileTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using filetest::fileBytes;
using filetest::writeBytes;

namespace {

struct SafeFileWriteTest : ::testing::Test {
    QTemporaryDir temporary;
    QDir dir() const { return QDir(temporary.path()); }
    QString path(const QString &name) const { return dir().filePath(name); }
    QStringList entries() const
    {
        return dir().entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

mode_t permissionsOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

TEST_F(SafeFileWriteTest, NewFileHoldsTheBytesWithTheUmasksPermissionsAndNothingElseIsLeft)
{
    const QByteArray bytes(100000, 'k');
    ASSERT_TRUE(writeFileSafely(path("B2F.dat"), bytes));
    EXPECT_EQ(fileBytes(path("B2F.dat")), bytes);
    EXPECT_EQ(permissionsOf(path("B2F.dat")), 0666 & ~currentUmask());
    EXPECT_EQ(entries(), QStringList { "B2F.dat" });

    // Replacing a file keeps its permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(path("B2F.dat")).constData(), 0640), 0);
    ASSERT_TRUE(writeFileSafely(path("B2F.dat"), "new\r\n"));
    EXPECT_EQ(fileBytes(path("B2F.dat")), "new\r\n");
    EXPECT_EQ(permissionsOf(path("B2F.dat")), 0640u);
    EXPECT_EQ(entries(), QStringList { "B2F.dat" });
}

// A full disk in the middle of the file: the previous file stays byte for byte, no temporary stays.
TEST_F(SafeFileWriteTest, FullDiskKeepsThePreviousFileAndSaysWhy)
{
    const QByteArray previous = "previous survey\r\n";
    writeBytes(path("survey.kvd"), previous);
    SafeWriteOutcome written;
    {
        FileSizeLimit fullDisk(4096);
        written = writeFileSafely(path("survey.kvd"), QByteArray(10000, 'x'));
    }
    EXPECT_EQ(written.step, SafeWriteOutcome::Step::NotWritten);
    EXPECT_EQ(written.reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(fileBytes(path("survey.kvd")), previous);
    EXPECT_EQ(entries(), QStringList { "survey.kvd" });
}

// A link planted under the target's name is replaced by the new file; what it points to (an
// existing file or a name that does not exist yet) is never written.
TEST_F(SafeFileWriteTest, LinkUnderTheTargetNameIsReplacedNeverFollowed)
{
    QTemporaryDir elsewhere;
    const QString victim = QDir(elsewhere.path()).filePath("victim");
    const QString absent = QDir(elsewhere.path()).filePath("absent");
    writeBytes(victim, "precious");
    for (const QString &linkTarget : { victim, absent }) {
        SCOPED_TRACE(linkTarget.toStdString());
        QFile::remove(path("B2F.dat"));
        ASSERT_TRUE(QFile::link(linkTarget, path("B2F.dat")));
        ASSERT_TRUE(writeFileSafely(path("B2F.dat"), " 02\r\n"));
        EXPECT_FALSE(QFileInfo(path("B2F.dat")).isSymLink());
        EXPECT_EQ(fileBytes(path("B2F.dat")), " 02\r\n");
        EXPECT_EQ(fileBytes(victim), "precious");
        EXPECT_FALSE(QFileInfo::exists(absent));
        EXPECT_EQ(entries(), QStringList { "B2F.dat" });
    }
}

TEST_F(SafeFileWriteTest, FailuresNameTheStepAndLeaveNothingBehind)
{
    ASSERT_TRUE(dir().mkdir("folder"));
    const struct {
        const char *name;
        QString path;
        SafeWriteOutcome::Step step;
        int error;
    } cases[] = {
        { "missing folder", path("missing/B2F.dat"), SafeWriteOutcome::Step::NotCreated, ENOENT },
        { "a folder under the name", path("folder"), SafeWriteOutcome::Step::NotWritten, EISDIR },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SafeWriteOutcome written = writeFileSafely(c.path, "x");
        EXPECT_EQ(written.step, c.step);
        EXPECT_EQ(written.reason, QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_EQ(entries(), QStringList { "folder" });
    }
}

// The survey writers report the file and the reason in one line.
TEST_F(SafeFileWriteTest, SurveyTextWriterReportsTheFileAndTheReason)
{
    writeBytes(path("Temp.dat"), "old\r\n");
    SurveyTextWriter writer;
    for (int line = 0; line < 1000; ++line)
        writer.formatted("000001.000");
    FileResult saved;
    {
        FileSizeLimit fullDisk(4096);
        saved = writer.save(path("Temp.dat"));
    }
    EXPECT_EQ(saved.error,
        QStringLiteral("ファイル %1 に書き込めません: %2")
            .arg(path("Temp.dat"), QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(fileBytes(path("Temp.dat")), "old\r\n");
    EXPECT_EQ(entries(), QStringList { "Temp.dat" });
}

// Every name the folder takes can be written, up to the longest, though the temporary name beside
// it adds its random part; twice, so that an existing file is replaced too.
TEST_F(SafeFileWriteTest, NamesUpToTheLongestAFolderTakesAreWritten)
{
    for (const int length : { 246, 247, 255 }) {
        SCOPED_TRACE(length);
        const QString name(length, QLatin1Char('n'));
        for (const QByteArray &bytes : { QByteArray("first"), QByteArray("second") })
            ASSERT_TRUE(writeFileSafely(path(name), bytes).ok());
        EXPECT_EQ(fileBytes(path(name)), "second");
        EXPECT_EQ(entries(), QStringList { name });
        QFile::remove(path(name));
    }
}
