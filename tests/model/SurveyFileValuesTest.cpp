// The numbers a survey file may hold and the encodings it may come in: values the canvases
// cannot draw or "B2F.dat" cannot carry are refused naming their line; a file an editor
// converted to UTF-8 reads as it was meant.
#include "FileTestSupport.h"

#include "model/BnpFile.h"
#include "model/ProvisionalFile.h"
#include "model/SurveyDataFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace filetest;

enum class Reader { SurveyData, Provisional, Bnp };

// A 2 × 2 survey after its grid set-up.
std::unique_ptr<SurveyRecord> setUpSurvey()
{
    auto record = freshRecord();
    record->PointCountX = 2.0;
    record->PointCountY = 2.0;
    record->MeshSpacingCm = 50;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            record->MeasuredDose[i][j] = 10.0 * i + j;
    recordGridSetUp(*record, 1, 1);
    record->DoseUnit = QStringLiteral("μSv/h");
    return record;
}

QList<QByteArray> validFile(Reader reader)
{
    QTemporaryDir dir;
    auto record = setUpSurvey();
    const QString path = dir.filePath(QStringLiteral("v"));
    switch (reader) {
    case Reader::SurveyData:
        EXPECT_TRUE(SurveyDataFile::write(*record, path).ok());
        break;
    case Reader::Provisional:
        enterEveryPoint(*record, 2, 2, 5);
        EXPECT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path).ok());
        break;
    case Reader::Bnp:
        return { "old", "1", "1", "1 2 3 4", "0", "uSv/h", "1 2 3 4 5 6 7 8 9", "10 11 12 13 14 15 16 17 18",
            "1 2", "a", "3 4", "b", "5 6", "c" };
    }
    return linesOf(fileBytes(path));
}

FileResult readAs(Reader reader, const QByteArray &content)
{
    auto record = freshRecord();
    switch (reader) {
    case Reader::SurveyData:
        return SurveyDataFile::parse(*record, content);
    case Reader::Provisional:
        return ProvisionalFile::parse(*record, content);
    case Reader::Bnp:
        return BnpFile::parse(*record, content);
    }
    return FileResult::failure(QStringLiteral("unknown reader"));
}

// Line indices (from 0) of the 2 × 2 survey data file and of the provisional file of 2 × 2
// points, which holds its four doses one per line from index 4 and has the same items after them.
constexpr int DataDoseRow = 4;
constexpr int DataSourceX = 6 + 13;
constexpr int DataRoomWidth = DataSourceX + 4;
constexpr int DataScaleHeight = DataSourceX + 35;
constexpr int DataScaleWidth = DataScaleHeight + 1;
constexpr int DataScaleTop = DataScaleHeight + 2;
constexpr int DataScaleLeft = DataScaleHeight + 3;
constexpr int DataFontSize = DataScaleHeight + 4;
constexpr int ProvisionalDose = 4;
constexpr int ProvisionalScaleWidth = DataScaleWidth + 2;
constexpr int ProvisionalFontSize = DataFontSize + 2;
// The ".bnp" above: the four doses on line index 3, the source and room on index 6.
constexpr int BnpDoses = 3;
constexpr int BnpLayout = 6;

struct ValueCase {
    const char *name;
    Reader reader;
    int line; // index of the line replaced
    QByteArray text;
};

// A valid file of the case's reader with the case's line replaced (the caller checks the line
// exists), read by that reader.
FileResult readWithLineReplaced(const ValueCase &c)
{
    QList<QByteArray> lines = validFile(c.reader);
    lines[c.line] = c.text;
    return readAs(c.reader, joined(lines));
}

TEST(SurveyFileValuesTest, ValuesTheProgramCannotDrawOrHandOnAreRefusedNamingTheirLine)
{
    const ValueCase cases[] = {
        { "scale height 0", Reader::SurveyData, DataScaleHeight, " 0 " },
        { "scale width negative", Reader::SurveyData, DataScaleWidth, "-1 " },
        { "scale width 1e308", Reader::SurveyData, DataScaleWidth, " 1E+308 " },
        { "scale height empty", Reader::SurveyData, DataScaleHeight, "" },
        { "scale width just above the canvas range", Reader::SurveyData, DataScaleWidth, " 100000.1 " },
        { "scale top -1e308", Reader::SurveyData, DataScaleTop, "-1E+308 " },
        { "scale left empty", Reader::SurveyData, DataScaleLeft, "" },
        { "font size 0", Reader::SurveyData, DataFontSize, " 0 " },
        { "font size negative", Reader::SurveyData, DataFontSize, "-14 " },
        { "font size 1e308", Reader::SurveyData, DataFontSize, " 1E+308 " },
        { "font size 201", Reader::SurveyData, DataFontSize, " 201 " },
        { "layout 1e308", Reader::SurveyData, DataSourceX, " 1E+308 " },
        { "layout -1e308", Reader::SurveyData, DataRoomWidth, "-1E+308 " },
        { "dose 1e308", Reader::SurveyData, DataDoseRow, " 1.000E+308 2.000E+00" },
        { "dose above 1.000E+06", Reader::SurveyData, DataDoseRow, " 1.000E+00 1.001E+06" },
        { "dose negative", Reader::SurveyData, DataDoseRow, "-1.000E+00 2.000E+00" },
        { "provisional: dose 1e6", Reader::Provisional, ProvisionalDose, "1000000.000" },
        { "provisional: dose 1e308", Reader::Provisional, ProvisionalDose, "1E+308" },
        { "provisional: negative dose other than -1", Reader::Provisional, ProvisionalDose, "-000002.000" },
        { "provisional: scale width 0", Reader::Provisional, ProvisionalScaleWidth, " 0 " },
        { "provisional: font size 1e308", Reader::Provisional, ProvisionalFontSize, " 1E+308 " },
        { "bnp: dose 1e308", Reader::Bnp, BnpDoses, "1 2 1e308 4" },
        { "bnp: layout -1e308", Reader::Bnp, BnpLayout, "1 -1e308 3 4 5 6 7 8 9" },
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.line, validFile(c.reader).size());
        const FileResult result = readWithLineReplaced(c);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("%1 行目").arg(c.line + 1)))
            << result.error.toStdString();
    }
}

TEST(SurveyFileValuesTest, ValuesAtTheLimitsAndEmptyLayoutNumbersRead)
{
    const ValueCase cases[] = {
        { "scale height 1", Reader::SurveyData, DataScaleHeight, " 1 " },
        { "scale width 100000", Reader::SurveyData, DataScaleWidth, " 100000 " },
        { "scale top -100000", Reader::SurveyData, DataScaleTop, "-100000 " },
        { "scale left 100000", Reader::SurveyData, DataScaleLeft, " 100000 " },
        { "font size 1", Reader::SurveyData, DataFontSize, " 1 " },
        { "font size 200", Reader::SurveyData, DataFontSize, " 200 " },
        { "layout 200000", Reader::SurveyData, DataSourceX, " 200000 " },
        { "layout -200000", Reader::SurveyData, DataRoomWidth, "-200000 " },
        { "layout empty", Reader::SurveyData, DataSourceX, "" },
        { "doses 1.000E+06 and 0", Reader::SurveyData, DataDoseRow, " 1.000E+06 0.000E+00" },
        { "provisional: dose 999999.999", Reader::Provisional, ProvisionalDose, "999999.999" },
        { "provisional: dose not entered", Reader::Provisional, ProvisionalDose, "-000001.000" },
        { "bnp: dose 1000000", Reader::Bnp, BnpDoses, "1 2 1000000 4" },
    };
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.line, validFile(c.reader).size());
        const FileResult result = readWithLineReplaced(c);
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
    }
}

TEST(SurveyFileValuesTest, RangeMessagesShowTheValueAndTheLimits)
{
    QList<QByteArray> lines = validFile(Reader::SurveyData);
    lines[DataFontSize] = " 1E+308 ";
    EXPECT_EQ(readAs(Reader::SurveyData, joined(lines)).error,
        QStringLiteral("%1 行目の数「1e+308」が 1～200 の範囲にありません。").arg(DataFontSize + 1));
    lines = validFile(Reader::SurveyData);
    lines[DataScaleWidth] = "";
    EXPECT_EQ(readAs(Reader::SurveyData, joined(lines)).error,
        QStringLiteral("%1 行目に数がありません。").arg(DataScaleWidth + 1));
}

// The survey data file and the ".bnp" file as an editor saves them in UTF-8.
QList<QString> utf8SurveyLines()
{
    QList<QString> lines;
    for (const QByteArray &line : validFile(Reader::SurveyData))
        lines.append(QString::fromLatin1(line));
    lines[0] = QStringLiteral("透視室の調査");
    lines[6] = QStringLiteral("第１透視室"); // RoomName
    lines[6 + 11] = QStringLiteral("μSv/h"); // DoseUnit
    return lines;
}

QByteArray utf8Lines(const QList<QString> &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

TEST(SurveyFileValuesTest, FilesConvertedToUtf8ReadAsUtf8)
{
    const QByteArray plain = utf8Lines(utf8SurveyLines());
    for (const QByteArray &content : { plain, QByteArray("\xEF\xBB\xBF") + plain }) {
        SCOPED_TRACE(content.startsWith('\xEF') ? "with byte order mark" : "without");
        auto record = freshRecord();
        ASSERT_TRUE(SurveyDataFile::parse(*record, content).ok());
        EXPECT_EQ(record->DataComment, QStringLiteral("透視室の調査"));
        EXPECT_EQ(record->RoomName, QStringLiteral("第１透視室"));
        EXPECT_EQ(record->DoseUnit, QStringLiteral("μSv/h"));
        EXPECT_EQ(record->CanvasFontSize.toDouble(), 14);
    }

    QList<QString> bnp;
    for (const QByteArray &line : validFile(Reader::Bnp))
        bnp.append(QString::fromLatin1(line));
    bnp[5] = QStringLiteral("μSv/h");
    bnp[9] = QStringLiteral("扉");
    auto record = freshRecord();
    ASSERT_TRUE(BnpFile::parse(*record, utf8Lines(bnp)).ok());
    EXPECT_EQ(record->DoseUnit, QStringLiteral("μSv/h"));
    EXPECT_EQ(record->Note1Text, QStringLiteral("扉"));

    // The comment preview of the file windows reads the same way.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf8.kvd"));
    writeBytes(path, plain);
    QString comment;
    ASSERT_TRUE(SurveyDataFile::readFirstLine(path, comment).ok());
    EXPECT_EQ(comment, QStringLiteral("透視室の調査"));
}

TEST(SurveyFileValuesTest, ShiftJisFilesAndSavesStayShiftJis)
{
    // The same texts in Shift-JIS, as kelvo writes them, read as before.
    const QList<QString> lines = utf8SurveyLines();
    auto record = freshRecord();
    ASSERT_TRUE(SurveyDataFile::parse(*record, shiftJisLines(lines)).ok());
    EXPECT_EQ(record->RoomName, QStringLiteral("第１透視室"));
    EXPECT_EQ(record->DoseUnit, QStringLiteral("μSv/h"));

    // A survey read from UTF-8 is saved in Shift-JIS.
    auto fromUtf8 = freshRecord();
    ASSERT_TRUE(SurveyDataFile::parse(*fromUtf8, utf8Lines(lines)).ok());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.kvd"));
    ASSERT_TRUE(SurveyDataFile::write(*fromUtf8, path).ok());
    EXPECT_EQ(fileBytes(path), shiftJisLines(lines));

    // A byte order mark followed by bytes that are not UTF-8 fails naming the line.
    const QByteArray broken = QByteArray("\xEF\xBB\xBF") + "ok\r\n\xFF\r\n";
    auto other = freshRecord();
    const FileResult result = SurveyDataFile::parse(*other, broken);
    EXPECT_EQ(result.error, QStringLiteral("2 行目に UTF-8 として読めない文字があります。"));
    EXPECT_EQ(other->DataComment, QStringLiteral("ok"));
}

// A file valid in neither encoding is read in the one that reads further, so the message names
// the broken line rather than the first line with Japanese text.
TEST(SurveyFileValuesTest, OneBrokenByteIsNamedByItsLineInTheFilesEncoding)
{
    const QList<QString> lines = utf8SurveyLines();
    const int unitLine = 6 + 11;
    const struct {
        const char *name;
        QByteArray content;
        QString error;
    } cases[] = {
        { "UTF-8 without mark",
            utf8Lines(lines.mid(0, unitLine)) + "\xFF\r\n" + utf8Lines(lines.mid(unitLine + 1)),
            QStringLiteral("18 行目に UTF-8 として読めない文字があります。") },
        { "Shift-JIS",
            shiftJisLines(lines.mid(0, unitLine)) + "\x81\x20\r\n" + shiftJisLines(lines.mid(unitLine + 1)),
            QStringLiteral("18 行目に Shift-JIS として読めない文字があります。") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto record = freshRecord();
        EXPECT_EQ(SurveyDataFile::parse(*record, c.content).error, c.error);
    }
}

} // namespace
