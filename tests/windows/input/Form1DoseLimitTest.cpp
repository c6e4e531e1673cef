// The largest dose the input window takes: "B2F.dat" holds values below a million in its fixed
// columns, so a larger one is refused as typed and the user retypes it in a larger unit.
#include "InputWindowFixture.h"

#include "windows/map/Form5.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString TooLargeMessage
    = QStringLiteral(" 値が大きすぎます。単位を μSv/h より大きな単位に変えて入力して下さい ");

using DoseLimitTest = InputWindowInWorkDirTest;

} // namespace

TEST_F(DoseLimitTest, AMillionOrMoreIsRefusedAndTheTextStaysSelected)
{
    setUpGrid(2, 2);
    for (const char *typed : { "1000000", "999999.9995", "25000000" }) {
        SCOPED_TRACE(typed);
        dialogs->messages.clear();
        typeAndEnter(box("Text11"), QString::fromLatin1(typed));
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, TooLargeMessage);
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(value(0, 0), -1);
        EXPECT_EQ(entered(0, 0), -1);
        EXPECT_EQ(box("Text11")->text(), QString::fromLatin1(typed));
        EXPECT_EQ(box("Text11")->selectedText(), QString::fromLatin1(typed));
        EXPECT_TRUE(box("Text11")->hasFocus());
        EXPECT_EQ(box("Text9")->text(), QStringLiteral("0")); // the walk stays at (0, 0)
    }
    dialogs->messages.clear();
    typeAndEnter(box("Text11"), QStringLiteral("999999"));
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(value(0, 0), 999999);
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("1"));
}

// 999 999 reaches "Temp.dat" with four significant digits as 1.000E+06, which the reader of
// the hand-over must still take.
TEST_F(DoseLimitTest, TheLargestDoseTakenPassesInputCompletion)
{
    setUpGrid(2, 2);
    enterAll({ "999999", "1", "2", "3" });
    passToConditionStep();
    QTest::mouseClick(button("Command23"), Qt::LeftButton);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();

    QFile engineInput(QStringLiteral("B2F.dat"));
    ASSERT_TRUE(engineInput.open(QIODevice::ReadOnly));
    EXPECT_TRUE(engineInput.readAll().startsWith(" 02\r\n 02\r\n999999.000\r\n"));
    EXPECT_EQ(Survey().MeasuredDose[1][1].toDouble(), 1e6);
    EXPECT_TRUE(Form5::instance().isVisible());
}
