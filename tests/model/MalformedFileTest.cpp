/*
 * Builds valid survey-data, provisional and ".bnp" files, changes one line or cuts the file short,
 * and expects each reader to fail with a message. The first two are produced by the writers, so
 * the line indexes used below follow the writers' layout; the ".bnp" lines are given directly.
 * Further tests check that the largest grid reads back and that partial reads keep only complete
 * items. They also check that blank number lines read as empty values, that range and length
 * limits name their line, and that non-regular files are refused without blocking.
 */
#include "FileTestSupport.h"

#include "model/BnpFile.h"
#include "model/EngineInputFile.h"
#include "model/ProvisionalFile.h"
#include "model/RegularFileOpen.h"
#include "model/ResultFileReader.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyLimits.h"

#include <gtest/gtest.h>

#include "Watchdog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

namespace {

using namespace filetest;

enum class Reader { SurveyData, Provisional, Bnp, EngineInput };

// Sends content to the chosen reader. The engine input reader takes a path, so its bytes go
// through a temporary "B2F.dat" into a local grid, and `record` stays untouched.
FileResult readAs(Reader reader, SurveyRecord &record, const QByteArray &content)
{
    switch (reader) {
    case Reader::SurveyData:
        return SurveyDataFile::parse(record, content);
    case Reader::Provisional:
        return ProvisionalFile::parse(record, content);
    case Reader::Bnp:
        return BnpFile::parse(record, content);
    case Reader::EngineInput: {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("B2F.dat"));
        writeBytes(path, content);
        MeasuredGrid grid;
        return EngineInputFile::read(path, grid);
    }
    }
    // Reached only by a value outside the enum; it keeps every path returning a result.
    return FileResult::failure(QStringLiteral("unknown reader"));
}

// Valid files of each kind, small enough to read the mutations below at a glance.
QList<QByteArray> validSurveyData()
{
    QTemporaryDir dir;
    auto record = freshRecord();
    record->DataComment = QStringLiteral("コメント");
    record->PointCountX = 2.0;
    record->PointCountY = 2.0;
    record->MeshSpacingCm = 50;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            record->MeasuredDose[i][j] = 10.0 * i + j;
    record->RoomName = QStringLiteral("検査室");
    recordGridSetUp(*record, 1, 1);
    for (int k = 1; k <= 11; ++k)
        record->LevelValues[k] = 0;
    const QString path = dir.filePath(QStringLiteral("v.kvd"));
    EXPECT_TRUE(SurveyDataFile::write(*record, path).ok());
    // The bytes are read before `dir` goes out of scope and the file is removed.
    return linesOf(fileBytes(path));
}

QList<QByteArray> validProvisional()
{
    QTemporaryDir dir;
    auto record = freshRecord();
    record->PointCountX = 2.0;
    record->PointCountY = 2.0;
    // Sizes the measured grid to 2 x 2 before the points are set.
    record->Measured.clear(2, 2);
    for (int p = 0; p < 2; ++p)
        for (int q = 0; q < 2; ++q)
            record->Measured.points[p][q] = 0.0;
    recordGridSetUp(*record, 1, 1);
    const QString path = dir.filePath(QStringLiteral("v.temp"));
    EXPECT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path).ok());
    return linesOf(fileBytes(path));
}

QList<QByteArray> validBnp()
{
    return { "old", "1", "1", "1 2 3 4", "2", "1.5 0 0", "2.5 0 0", "uSv/h", "1 2 3 4 5 6 7 8 9",
        "10 11 12 13 14 15 16 17 18", "1 2", "a", "3 4", "b", "5 6", "c" };
}

using Mutation = std::function<void(QList<QByteArray> &)>;

Mutation replaceLine(int index, const QByteArray &text)
{
    return [=](QList<QByteArray> &lines) { lines[index] = text; };
}

Mutation keepLines(int count)
{
    // `keepLines(0)` leaves an empty file.
    return [=](QList<QByteArray> &lines) { lines = lines.mid(0, count); };
}

Mutation dropLastLine()
{
    return [](QList<QByteArray> &lines) { lines.removeLast(); };
}

struct MalformedCase {
    const char *name;
    Reader reader;
    Mutation mutate;
};

TEST(MalformedFileTest, EveryReaderFailsCleanly)
{
    const auto surveyData = validSurveyData();
    const auto provisional = validProvisional();
    const auto bnp = validBnp();
    const MalformedCase cases[] = {
        { "data: empty file", Reader::SurveyData, keepLines(0) },
        { "data: only the comment", Reader::SurveyData, keepLines(1) },
        { "data: 26 points", Reader::SurveyData, replaceLine(1, "026") },
        { "data: 1 point", Reader::SurveyData, replaceLine(2, "001") },
        { "data: fractional count", Reader::SurveyData, replaceLine(1, "2.5") },
        { "data: count is text", Reader::SurveyData, replaceLine(1, "abc") },
        { "data: ends in the dose rows", Reader::SurveyData, keepLines(4) },
        { "data: text in a dose row", Reader::SurveyData, replaceLine(4, " 1.000E+00 x") },
        { "data: number out of range", Reader::SurveyData, replaceLine(4, " 1.000E+999 2.000E+00") },
        { "data: nan", Reader::SurveyData, replaceLine(4, " nan inf") },
        { "data: half a number", Reader::SurveyData, replaceLine(4, " 1.0E+ 2") },
        { "data: not code page 932", Reader::SurveyData, replaceLine(6, "\xff\xfe") },
        { "data: lead byte at line end", Reader::SurveyData, replaceLine(0, "\x82") },
        { "data: text where a layout number stands", Reader::SurveyData, replaceLine(19, "left") },
        { "data: ends before the last level", Reader::SurveyData, dropLastLine() },
        { "provisional: largest index 0", Reader::Provisional, replaceLine(1, "000") },
        { "provisional: largest index 25", Reader::Provisional, replaceLine(2, "025") },
        { "provisional: ends in the values", Reader::Provisional, keepLines(6) },
        { "provisional: ends before the second ratio", Reader::Provisional, dropLastLine() },
        { "bnp: 25 intervals", Reader::Bnp, replaceLine(1, "25") },
        { "bnp: 0 intervals", Reader::Bnp, replaceLine(2, "0") },
        { "bnp: 12 levels", Reader::Bnp, replaceLine(4, "12") },
        { "bnp: negative level count", Reader::Bnp, replaceLine(4, "-1") },
        { "bnp: ends in the level triples", Reader::Bnp, keepLines(6) },
        { "bnp: ends before the last note text", Reader::Bnp, dropLastLine() },
        { "engine input: 26 points", Reader::EngineInput,
            [](QList<QByteArray> &l) {
                // Both engine input cases replace the whole list, so it does not matter which base
                // file they start from. 026 is one point more than 25.
                l = { "026", "002" };
            } },
        { "engine input: short", Reader::EngineInput,
            [](QList<QByteArray> &l) {
                // Counts of 2 and 2 need four values, but only two follow.
                l = { "002", "002", "1", "2" };
            } },
    };
    for (const MalformedCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every reader other than these two falls back to the ".bnp" lines, which the engine input
        // mutations then overwrite entirely.
        QList<QByteArray> lines = c.reader == Reader::SurveyData ? surveyData
            : c.reader == Reader::Provisional                    ? provisional
                                                                 : bnp;
        // The mutation works on a copy, so each case starts from the unchanged base file.
        c.mutate(lines);
        auto record = freshRecord();
        const FileResult result = readAs(c.reader, *record, joined(lines));
        EXPECT_FALSE(result.ok());
        // A failure must carry a message, not just a false result.
        EXPECT_FALSE(result.error.isEmpty());
    }
}

TEST(MalformedFileTest, ValidBaseFilesRead)
{
    auto record = freshRecord();
    // The unchanged base files read, so each failure above comes from its mutation alone.
    EXPECT_TRUE(readAs(Reader::SurveyData, *record, joined(validSurveyData())).ok());
    EXPECT_TRUE(readAs(Reader::Provisional, *record, joined(validProvisional())).ok());
    EXPECT_TRUE(readAs(Reader::Bnp, *record, joined(validBnp())).ok());
}

// 25 points per axis is the largest grid: a count check off by one at the top would refuse the
// largest surveys while the 26-point cases above still fail.
TEST(MalformedFileTest, TheLargestGridOfTwentyFivePointsPerAxisReads)
{
    QTemporaryDir dir;
    auto written = freshRecord();
    const int largest = SurveyRecord::MaxPoints;
    written->PointCountX = double(largest);
    written->PointCountY = double(largest);
    // The mesh counts are the point counts minus one.
    recordGridSetUp(*written, largest - 1, largest - 1);
    for (int i = 1; i <= largest; ++i)
        for (int j = 1; j <= largest; ++j)
            written->MeasuredDose[i][j] = 100.0 * i + j;
    for (int k = 1; k <= SurveyRecord::LevelCount; ++k)
        written->LevelValues[k] = 0;

    const QString dataPath = dir.filePath(QStringLiteral("largest.kvd"));
    ASSERT_TRUE(SurveyDataFile::write(*written, dataPath).ok());
    auto read = freshRecord();
    const FileResult dataResult = SurveyDataFile::read(*read, dataPath);
    ASSERT_TRUE(dataResult.ok()) << dataResult.error.toStdString();
    EXPECT_EQ(read->PointCountX.toInt(), largest);
    EXPECT_EQ(read->PointCountY.toInt(), largest);
    EXPECT_EQ(read->MeasuredDose[largest][largest].toDouble(), 100.0 * largest + largest);
    EXPECT_EQ(read->MeasuredDose[largest][1].toDouble(), 100.0 * largest + 1);

    const QString enginePath = dir.filePath(QStringLiteral("B2F.dat"));
    ASSERT_TRUE(
        EngineInputFile::write(read->Measured, EngineInputFile::Counts::ForOpenedSurvey, enginePath).ok());
    MeasuredGrid grid;
    const FileResult engineResult = EngineInputFile::read(enginePath, grid);
    ASSERT_TRUE(engineResult.ok()) << engineResult.error.toStdString();
    EXPECT_EQ(grid.pointsX, largest);
    EXPECT_EQ(grid.pointsY, largest);
    // `grid.value` counts from 0, so (24, 24) is the same cell as MeasuredDose[25][25].
    EXPECT_EQ(grid.value(largest - 1, largest - 1), 100.0 * largest + largest);
}

TEST(MalformedFileTest, ItemsBeforeTheFailureStayAndBadCountsAreNeverStored)
{
    auto record = freshRecord();
    // A value set beforehand, to show whether the reader replaces it.
    record->DoseMax = 99.0;
    QList<QByteArray> lines = validSurveyData();
    lines = lines.mid(0, 5); // ends after the first dose row
    EXPECT_FALSE(SurveyDataFile::parse(*record, joined(lines)).ok());
    EXPECT_EQ(record->DataComment, QStringLiteral("コメント"));
    EXPECT_EQ(record->PointCountX.toDouble(), 2);
    // The first dose row holds the values with second index 1, so 21 is stored before the file
    // ends.
    EXPECT_EQ(record->MeasuredDose[2][1].toDouble(), 21);
    // The dose maximum is left alone because the grid never became complete.
    EXPECT_EQ(record->DoseMax.toDouble(), 99); // the grid was not complete

    auto other = freshRecord();
    lines = validSurveyData();
    // A count out of range is refused before it is stored, while the comment read before it is
    // kept.
    lines[1] = "030";
    EXPECT_FALSE(SurveyDataFile::parse(*other, joined(lines)).ok());
    EXPECT_EQ(other->DataComment, QStringLiteral("コメント"));
    EXPECT_TRUE(other->PointCountX.isEmpty());
}

TEST(MalformedFileTest, EmptyLinesWhereNumbersStandReadAsEmptyValues)
{
    QList<QByteArray> lines = validSurveyData();
    lines[3] = ""; // mesh spacing
    // A line of spaces counts as empty, just like a blank line.
    lines[19] = "   "; // SourceX
    auto record = freshRecord();
    ASSERT_TRUE(SurveyDataFile::parse(*record, joined(lines)).ok());
    EXPECT_TRUE(record->MeshSpacingCm.isEmpty());
    EXPECT_TRUE(record->SourceX.isEmpty());
}

// Values a survey data file never holds are refused naming their line: a negative mesh spacing,
// a text longer than a text box holds (the page would have to wrap it).
TEST(MalformedFileTest, SpacingAndTextsOutsideWhatTheFileHoldsAreRefusedNamingTheLine)
{
    // The error texts give this limit as 32767 characters.
    const QByteArray longest(SurveyLimits::LongestText, 'a');
    const struct {
        const char *name;
        Reader reader;
        int line;
        QByteArray text;
        QString error; // empty: read
    } cases[] = {
        { "negative spacing", Reader::SurveyData, 3, "-50",
            QStringLiteral("4 行目の数「-50」が 0～99999 の範囲にありません。") },
        // A survey from a ".bnp" file, saved before a spacing was entered, reads back.
        { "spacing 0", Reader::SurveyData, 3, "000", QString() },
        { "empty spacing", Reader::SurveyData, 3, "", QString() },
        { "a spacing beyond three digits, as the input window takes it", Reader::SurveyData, 3, "1000",
            QString() },
        { "the longest comment", Reader::SurveyData, 0, longest, QString() },
        { "a comment one character longer", Reader::SurveyData, 0, longest + 'a',
            QStringLiteral("1 行目の文字列が長すぎます (32767 文字まで)。") },
        { "a long room name", Reader::SurveyData, 6, longest + "ab",
            QStringLiteral("7 行目の文字列が長すぎます (32767 文字まで)。") },
        { "a long comment of a .bnp file", Reader::Bnp, 0, longest + 'a',
            QStringLiteral("1 行目の文字列が長すぎます (32767 文字まで)。") },
        { "a long note text of a .bnp file", Reader::Bnp, 13, longest + 'a',
            QStringLiteral("14 行目の文字列が長すぎます (32767 文字まで)。") },
    };
    const auto surveyData = validSurveyData();
    const auto bnp = validBnp();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = c.reader == Reader::SurveyData ? surveyData : bnp;
        lines[c.line] = c.text;
        auto record = freshRecord();
        // Each error names the changed line as index plus one; an empty expected error means the
        // file must read.
        EXPECT_EQ(readAs(c.reader, *record, joined(lines)).error, c.error);
    }
}

// A FIFO, a device or a folder under a file's name is refused at once: a FIFO without a writer
// would block the read, a device such as /dev/zero never ends.
TEST(MalformedFileTest, FilesThatAreNotRegularAreRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.kvd"));
    // A FIFO with no writer, which a blocking read would wait on forever.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.kvd"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString linkToFifo = dir.filePath(QStringLiteral("link.kvd"));
    // A link to the FIFO must be refused just like the FIFO itself.
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));

    Watchdog watchdog(30);
    // /dev/zero is a device that never ends.
    for (const QString &path : { fifo, folder, linkToFifo, QStringLiteral("/dev/zero") }) {
        SCOPED_TRACE(path.toStdString());
        auto record = freshRecord();
        const FileResult read = SurveyDataFile::read(*record, path);
        EXPECT_TRUE(read.error.contains(notRegularFileReason())) << read.error.toStdString();
        ResultFileReader reader;
        // The result file reader must refuse the same paths.
        EXPECT_FALSE(reader.open(path));
    }
}

} // namespace
