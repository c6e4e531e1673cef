// Numbers typed into the input window: counts, spacing, indices and doses are read as one whole
// number each (full-width forms, exponent, grouped thousands), and a text that is not one is
// refused with the box's message and left selected for correction.
#include "InputWindowFixture.h"

#include <QLabel>

namespace {

using TypedNumberTest = InputWindowTest;

const QString RangeMessage = QStringLiteral(" 測定ポイント数が指定範囲を逸脱しています。訂正して下さい ");
const QString SpacingMessage = QStringLiteral(" メッシュ間隔が不正です！");
const QString DoseMessage = QStringLiteral(" 入力値が不正です！");

// Puts a text into a box as an input method commits it, and presses Enter (QTest types ASCII
// keys only).
void commitAndEnter(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The box keeps the refused text, all of it selected, with the focus.
void expectKeptForCorrection(QLineEdit *box, const QString &typed)
{
    EXPECT_EQ(box->text(), typed);
    EXPECT_EQ(box->selectedText(), typed);
    EXPECT_TRUE(box->hasFocus());
}

} // namespace

TEST_F(TypedNumberTest, DosesAreReadAsOneWholeNumber)
{
    setUpGrid(3, 3);
    const struct {
        const char *typed;
        double stored;
    } accepted[] = {
        { "1,234", 1234 },
        { "１２３", 123 },
        { "1.2E+03", 1200 },
        { "　４５．５　", 45.5 },
        { "2e-1", 0.2 },
    };
    int point = 0;
    for (const auto &c : accepted) {
        SCOPED_TRACE(c.typed);
        commitAndEnter(box("Text11"), QString::fromUtf8(c.typed));
        EXPECT_TRUE(dialogs->messages.empty());
        EXPECT_EQ(value(point % 3, point / 3), c.stored);
        EXPECT_EQ(entered(point % 3, point / 3), c.stored);
        ++point;
    }

    // Refused: the message, nothing stored, the walk stays at (2, 1), the text kept selected.
    for (const char *typed : { "abc", "12abc", "4.5.6", "1,2", "1e999" }) {
        SCOPED_TRACE(typed);
        dialogs->messages.clear();
        commitAndEnter(box("Text11"), QString::fromUtf8(typed));
        ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { DoseMessage });
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        EXPECT_EQ(value(2, 1), -1);
        EXPECT_EQ(box("Text9")->text(), QStringLiteral("2"));
        EXPECT_EQ(box("Text10")->text(), QStringLiteral("1"));
        expectKeptForCorrection(box("Text11"), QString::fromUtf8(typed));
    }
    // A negative number keeps its own rule: the box is emptied.
    commitAndEnter(box("Text11"), QStringLiteral("－５"));
    EXPECT_TRUE(box("Text11")->text().isEmpty());
    EXPECT_EQ(value(2, 1), -1);
}

TEST_F(TypedNumberTest, StoringADoseByIntentReportsItsOutcome)
{
    setUpGrid(2, 2);
    EXPECT_EQ(form->storeTypedDose(1, 1, QStringLiteral("２,５００")), Form1::DoseEntry::Stored);
    EXPECT_EQ(value(1, 1), 2500);
    EXPECT_EQ(printedTexts().back(), QStringLiteral("2500."));
    EXPECT_EQ(form->storeTypedDose(1, 1, QStringLiteral("x")), Form1::DoseEntry::NotANumber);
    EXPECT_EQ(form->storeTypedDose(1, 1, QStringLiteral("-1")), Form1::DoseEntry::Negative);
    EXPECT_EQ(form->storeTypedDose(1, 1, QStringLiteral("1e6")), Form1::DoseEntry::TooLarge);
    EXPECT_EQ(form->storeTypedDose(2, 0, QStringLiteral("1")), Form1::DoseEntry::NotAPoint);
    EXPECT_EQ(value(1, 1), 2500);
    EXPECT_EQ(dialogs->messages.size(), 4u);
    EXPECT_EQ(form->storeTypedDose(1, 1, QString()), Form1::DoseEntry::Cleared);
    EXPECT_EQ(value(1, 1), -1);
    EXPECT_EQ(entered(1, 1), -1);
    // The walk of the window did not move.
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0"));
}

TEST_F(TypedNumberTest, CountsAndIndicesTakeFullWidthAndExponentForms)
{
    box("Text1")->setText(QStringLiteral("１２"));
    box("Text2")->setText(QStringLiteral("1e1"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(Survey().PointCountX.toDouble(), 12);
    EXPECT_EQ(Survey().PointCountY.toDouble(), 10);

    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    commitAndEnter(box("Text9"), QStringLiteral("１１"));
    commitAndEnter(box("Text10"), QStringLiteral("9.0"));
    commitAndEnter(box("Text11"), QStringLiteral("7"));
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(value(11, 9), 7);

    // An index that is not a number: the range message, the text kept for correction.
    QTest::mouseClick(box("Text9"), Qt::LeftButton);
    commitAndEnter(box("Text9"), QStringLiteral("1x"));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    expectKeptForCorrection(box("Text9"), QStringLiteral("1x"));
}

TEST_F(TypedNumberTest, ACountThatIsNoNumberIsRefusedAndLeftSelected)
{
    const struct {
        const char *x, *y;
        const char *refusedBox;
    } cases[] = { { "abc", "5", "Text1" }, { "5", "4,5", "Text2" }, { "1,2", "1,2", "Text1" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusedBox);
        InitSurvey();
        dialogs->messages.clear();
        box("Text1")->setText(QString::fromUtf8(c.x));
        box("Text2")->setText(QString::fromUtf8(c.y));
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { RangeMessage });
        QLineEdit *refused = box(c.refusedBox);
        expectKeptForCorrection(refused, refused->text());
        EXPECT_TRUE(label("Label5")->isVisible());
    }
}

TEST_F(TypedNumberTest, TheSpacingMustBeOneNumberAboveZero)
{
    const struct {
        const char *typed;
        double spacing; // 0: refused
    } cases[] = {
        { "４０", 40 },
        { "1,000", 1000 },
        { "2.5E1", 25 },
        { "", 0 },
        { "abc", 0 },
        { "40cm", 0 },
        { "0", 0 },
        { "-30", 0 },
        { "0.3", 0 }, // the file's whole number would be 0
        { "0.5", 0.5 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        InitSurvey();
        dialogs->messages.clear();
        const QString typed = QString::fromUtf8(c.typed);
        box("Text1")->setText(QStringLiteral("3"));
        box("Text2")->setText(QStringLiteral("3"));

        // Enter in the box: a good spacing is taken and "OK" gets the focus.
        box("Text15")->setFocus();
        commitAndEnter(box("Text15"), typed);
        if (c.spacing > 0) {
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_EQ(Survey().MeshSpacingCm.toDouble(), c.spacing);
            EXPECT_TRUE(button("Command1")->hasFocus());
            continue;
        }
        ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { SpacingMessage });
        EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
        expectKeptForCorrection(box("Text15"), typed);

        // Leaving the box keeps the spacing taken before; "OK" refuses the text.
        button("Command1")->setFocus();
        EXPECT_EQ(Survey().MeshSpacingCm.toDouble(), 50);
        dialogs->messages.clear();
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        ASSERT_EQ(dialogs->messageTexts(), std::vector<QString> { SpacingMessage });
        expectKeptForCorrection(box("Text15"), typed);
        EXPECT_TRUE(label("Label5")->isVisible());
        EXPECT_FALSE(box("Text11")->isEnabled());
    }
}
