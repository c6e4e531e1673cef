// The level rows of the map window: the strict range check, empty boxes, "全描画", the focus
// flow and the display-style options.
#include "MapLevelControls.h"
#include "MapTestSupport.h"

#include "ui/Canvas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

// The exact warning a refused level shows, spaces included; the tests compare it whole, so any
// change to the text must be made here too.
const QString OutOfRange = QStringLiteral(" 線量(率)が 最大値-最小値 の範囲から逸脱しています ");

// The number and the value of the level drawn last; 0 when none was.
int drawnLevelNumber(const Form5 &form)
{
    // Folding "nothing drawn yet" into 0 lets a test compare the level drawn before and after a
    // click without branching on the optional.
    return form.lastDrawnLevel() ? form.lastDrawnLevel()->level : 0;
}
double drawnLevelValue(const Form5 &form)
{
    return form.lastDrawnLevel() ? form.lastDrawnLevel()->value : 0;
}

// Each test starts from a shown, active window with eleven empty, enabled rows. The tests rely on
// this survey's measured range, smallest 2 and largest 100, which the drawLevel test asserts
// through outcome.range.
class LevelTableTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(3, 3, 2, 100);
        Form5 &form = Form5::instance();
        // As after a successful result load.
        for (int k = 1; k <= Form5::LevelCount; ++k) {
            // Rows are cleared and their buttons enabled together, as after a load. A test then
            // fills only the boxes it needs, and every other row counts as empty.
            levelBox(form, k)->clear();
            levelButton(form, k)->setEnabled(true);
        }
        // The draw-all button is clicked in the draw-all test. It must be enabled, because
        // Form_Load leaves it disabled.
        control<QPushButton>(form, "Command12")->setEnabled(true);
        form.show();
        form.activateWindow();
        // The focus checks read focusWidget(), which only follows the focus flow once the window
        // is really active. Without this wait they would fail at random.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override
    {
        // Form5 is a single shared instance, so it is hidden again to leave nothing on screen for
        // the next test.
        Form5::instance().hide();
        MapWindowTest::TearDown();
    }
};

TEST_F(LevelTableTest, LevelIsAcceptedOnlyStrictlyInsideTheMeasuredRange)
{
    struct Case {
        const char *name;
        QString text;
        bool accepted;
        double drawnValue; // the value of the level drawn, when accepted
        bool textKept; // a refused text that is no number stays in the box for correction
    };
    // Both bounds are refused, so only values strictly between 2 and 100 pass. "1e3" is 1000,
    // above the range. A refused text that parses as a number is cleared, while one that is no
    // number is kept for correction. Full-width digits and an exponent are still read as numbers:
    // "2.5E+01" gives 25.
    const Case cases[] = {
        { "equal to the largest value", QStringLiteral("100"), false, 0, false },
        { "equal to the smallest value", QStringLiteral("2"), false, 0, false },
        { "above the range", QStringLiteral("1e3"), false, 0, false },
        { "not a number", QStringLiteral("abc"), false, 0, true },
        { "a number and more", QStringLiteral(" 2 5.5 μSv"), false, 0, true },
        { "inside the range", QStringLiteral("50"), true, 50, false },
        { "full-width digits", QStringLiteral("５０"), true, 50, false },
        { "an exponent", QStringLiteral("2.5E+01"), true, 25, false },
    };
    Form5 &form = Form5::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->messages.clear();
        // 77 is planted in level 3's store so a refusal is seen to reset it to 0 rather than leave
        // the old value.
        Survey().LevelValues[3] = 77;
        // EditTool is set to 0 so the -1 checked after the click shows that the button resets the
        // edit tool on both acceptance and refusal.
        Survey().Window.EditTool = 0;
        const std::optional<LevelStroke> before = form.lastDrawnLevel();
        control<QLineEdit>(form, "Text17")->setText(c.text);
        // Text17 is the box of level 3 and Command3 its button; row k pairs box Text(14+k) with
        // button Command k.
        form.Command3_Click();
        EXPECT_EQ(Survey().Window.EditTool.toInt(), -1);
        if (c.accepted) {
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_EQ(Survey().LevelValues[3].toDouble(), c.drawnValue);
            ASSERT_TRUE(form.lastDrawnLevel());
            EXPECT_EQ(form.lastDrawnLevel()->level, 3);
            EXPECT_EQ(form.lastDrawnLevel()->value, c.drawnValue);
            EXPECT_EQ(form.lastDrawnLevel()->colour, QColor(255, 192, 0));
            EXPECT_EQ(control<QLineEdit>(form, "Text17")->text(), c.text);
            // An accepted level passes the focus to the next row's box, Text18 for level 4.
            EXPECT_EQ(form.focusWidget(), control<QLineEdit>(form, "Text18"));
        } else {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, OutOfRange);
            EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
            EXPECT_EQ(Survey().LevelValues[3].toDouble(), 0);
            // A refused level is not drawn: the repair stays with the level drawn before it.
            EXPECT_EQ(drawnLevelNumber(form), before ? before->level : 0);
            EXPECT_EQ(drawnLevelValue(form), before ? before->value : 0);
            QLineEdit *box = control<QLineEdit>(form, "Text17");
            EXPECT_EQ(box->text(), c.textKept ? c.text : QString());
            // The whole text is selected so the user can type over it at once. For a cleared box
            // both sides are empty.
            EXPECT_EQ(box->selectedText(), box->text());
            EXPECT_EQ(form.focusWidget(), box);
        }
    }
}

TEST_F(LevelTableTest, DrawLevelReportsItsOutcomeWithTheValueAndRangeAndShowsNoMessage)
{
    struct Case {
        const char *name;
        QString text;
        LevelDrawStatus status;
        double value;
        QString boxAfter;
        double storedAfter; // LevelValues(4), 77 before
    };
    const Case cases[] = {
        // An empty box skips its level: nothing stays stored for the bands below it to reach up to.
        { "empty box", QString(), LevelDrawStatus::Empty, 0, QString(), 0 },
        { "above the range", QStringLiteral("150"), LevelDrawStatus::OutOfRange, 150, QString(), 0 },
        { "equal to the smallest value", QStringLiteral("2"), LevelDrawStatus::OutOfRange, 2, QString(), 0 },
        { "inside the range", QStringLiteral("５０"), LevelDrawStatus::Drawn, 50, QStringLiteral("５０"),
            50 },
    };
    Form5 &form = Form5::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Survey().LevelValues[4] = 77;
        // The texts fill the boxes from level 1 upward, so the fourth entry goes into level 4's
        // box.
        form.setLevelTexts({ QString(), QString(), QString(), c.text });
        // drawLevel reports its status, value and measured range to its caller instead of showing
        // a message; the check after the loop confirms no dialog appeared.
        const LevelDrawOutcome outcome = form.drawLevel(4);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.value, c.value);
        EXPECT_EQ(outcome.range.min, 2);
        EXPECT_EQ(outcome.range.max, 100);
        EXPECT_EQ(form.levelText(4), c.boxAfter);
        EXPECT_EQ(Survey().LevelValues[4].toDouble(), c.storedAfter);
    }
    // A text that is no number: out of range with no value, and kept in its box.
    form.setLevelTexts({ QString(), QString(), QString(), QStringLiteral("5O") });
    const LevelDrawOutcome outcome = form.drawLevel(4);
    EXPECT_EQ(outcome.status, LevelDrawStatus::OutOfRange);
    EXPECT_TRUE(std::isnan(outcome.value));
    EXPECT_EQ(form.levelText(4), QStringLiteral("5O"));
    EXPECT_EQ(Survey().LevelValues[4].toDouble(), 0);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LevelTableTest, DrawAllRunsTheFilledRowsInOrderAndKeepsTheFocusOfTheLastOne)
{
    Form5 &form = Form5::instance();
    // These fill levels 1, 2 and 5, leaving the rows between them empty.
    control<QLineEdit>(form, "Text15")->setText(QStringLiteral("80"));
    control<QLineEdit>(form, "Text16")->setText(QStringLiteral("40"));
    control<QLineEdit>(form, "Text19")->setText(QStringLiteral("10"));
    control<QLineEdit>(form, "Text15")->setFocus();
    // The canvas is cleared so the only text primitives gathered below are the legend labels this
    // run draws.
    control<Canvas>(form, "Picture1")->clear();
    form.Command12_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(drawnLevelNumber(form), 5);
    // Level 5 was the last filled row, so the focus ends on the box of level 6, as if that level's
    // button had been clicked alone.
    EXPECT_EQ(form.focusWidget(), control<QLineEdit>(form, "Text20"));
    // Each drawn level printed its value in its legend cell, in this order.
    std::vector<QString> labels;
    for (const CanvasPrimitive &p : control<Canvas>(form, "Picture1")->primitives())
        if (p.kind == CanvasPrimitiveKind::Text)
            labels.push_back(p.text());
    EXPECT_EQ(
        labels, (std::vector<QString> { QStringLiteral("80"), QStringLiteral("40"), QStringLiteral("10") }));
}

TEST_F(LevelTableTest, EmptyBoxIsSkippedAndLevelElevenKeepsTheFocus)
{
    Form5 &form = Form5::instance();
    const int drawnBefore = drawnLevelNumber(form);
    // Level 2's box is empty, so its button neither warns nor draws.
    form.Command2_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(drawnLevelNumber(form), drawnBefore);

    control<QLineEdit>(form, "Text25")->setText(QStringLiteral("5"));
    control<QPushButton>(form, "Command11")->setFocus();
    // Level 11 has no next row, so after drawing, the focus stays on its own button.
    form.Command11_Click();
    EXPECT_EQ(drawnLevelNumber(form), 11);
    EXPECT_EQ(form.focusWidget(), control<QPushButton>(form, "Command11"));
}

TEST_F(LevelTableTest, EnterMovesToTheButtonAndTheOptionsSwitchTheRepairButton)
{
    Form5 &form = Form5::instance();
    control<QLineEdit>(form, "Text21")->setText(QStringLiteral("30"));
    control<QLineEdit>(form, "Text21")->setFocus();
    // Return in a level box moves the focus to that row's button; a second Return presses it.
    QTest::keyClick(control<QLineEdit>(form, "Text21"), Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), control<QPushButton>(form, "Command7"));
    QTest::keyClick(
        control<QPushButton>(form, "Command7"), Qt::Key_Return); // Enter presses the focused button
    EXPECT_EQ(drawnLevelNumber(form), 7);
    EXPECT_EQ(form.focusWidget(), control<QLineEdit>(form, "Text22"));

    // Clicked on the indicator: the rest of the option's width does not take clicks.
    const QPoint indicator(8, control<QRadioButton>(form, "Option2")->height() / 2);
    QTest::mouseClick(control<QRadioButton>(form, "Option2"), Qt::LeftButton, {}, indicator);
    // The second display style disables Command21, the repair button, and the first style enables
    // it again.
    EXPECT_EQ(Survey().Window.DisplayStyle.toInt(), 1);
    EXPECT_FALSE(control<QPushButton>(form, "Command21")->isEnabled());
    QTest::mouseClick(control<QRadioButton>(form, "Option1"), Qt::LeftButton, {}, indicator);
    EXPECT_EQ(Survey().Window.DisplayStyle.toInt(), 0);
    EXPECT_TRUE(control<QPushButton>(form, "Command21")->isEnabled());
}

TEST_F(LevelTableTest, FillLevelNotBelowTheLevelBeforeItIsReportedInsteadOfPainted)
{
    Form5 &form = Form5::instance();
    const Canvas &map = *control<Canvas>(form, "Picture1");
    // In fill mode each level must lie below the nearest level drawn above it.
    form.chooseDisplayStyle(MapDisplayStyle::Fill);
    // Level 1 never drawn bounds nothing: level 2 draws without a word.
    levelBox(form, 2)->setText(QStringLiteral("60"));
    // Level 1 has not been drawn yet, so 60 has nothing to be compared with.
    form.Command2_Click();
    EXPECT_TRUE(dialogs->messages.empty());

    levelBox(form, 1)->setText(QStringLiteral("40"));
    form.Command1_Click();
    const struct {
        const char *text;
        bool refused;
    } cases[] = { { "60", true }, { "40", true }, { "20", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        dialogs->messages.clear();
        const std::size_t drawn = map.primitives().size();
        levelBox(form, 2)->setText(QString::fromLatin1(c.text));
        form.Command2_Click();
        if (c.refused) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text,
                QStringLiteral(" 線量(率) %1 が前のレベル 40 以上です。大きい順に入力して下さい ")
                    .arg(c.text));
            EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
            // A refused band adds no primitive to the map and stores 0 for its level.
            EXPECT_EQ(map.primitives().size(), drawn);
            EXPECT_EQ(Survey().LevelValues[2].toDouble(), 0);
            EXPECT_EQ(levelBox(form, 2)->text(), QString::fromLatin1(c.text)); // kept for correcting
            EXPECT_EQ(form.focusWidget(), levelBox(form, 2));
        } else {
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_EQ(Survey().LevelValues[2].toDouble(), 20);
        }
    }

    // An emptied box is skipped: level 3 is checked against level 1, the nearest drawn above it.
    levelBox(form, 2)->clear();
    form.Command2_Click();
    EXPECT_EQ(Survey().LevelValues[2].toDouble(), 0);
    dialogs->messages.clear();
    levelBox(form, 3)->setText(QStringLiteral("50"));
    form.Command3_Click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
        QStringLiteral(" 線量(率) 50 が前のレベル 40 以上です。大きい順に入力して下さい "));

    // Curves have no order.
    form.chooseDisplayStyle(MapDisplayStyle::Curves);
    dialogs->messages.clear();
    levelBox(form, 3)->setText(QStringLiteral("80"));
    form.Command3_Click();
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(Survey().LevelValues[3].toDouble(), 80);
}

TEST_F(LevelTableTest, LoadingTheWindowResetsLevelsAndLocksTheDrawingButtons)
{
    Form5 &form = Form5::instance();
    Survey().LevelValues[4] = 12;
    Survey().Window.DisplayStyle = 1;
    // Form_Load resets the stored levels and the display style and disables the drawing buttons.
    // It leaves Command13 enabled and Command14 disabled.
    form.Form_Load();
    EXPECT_EQ(Survey().LevelValues[4].toDouble(), 0);
    EXPECT_EQ(Survey().Window.DisplayStyle.toInt(), 0);
    EXPECT_TRUE(control<QRadioButton>(form, "Option1")->isChecked());
    EXPECT_TRUE(control<QPushButton>(form, "Command13")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form, "Command14")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(form, "Command12")->isEnabled());
    for (int k = 1; k <= Form5::LevelCount; ++k)
        EXPECT_FALSE(levelButton(form, k)->isEnabled());
    // The swatch beside row k has the colour of level k.
    const QImage swatches = control<Canvas>(form, "Picture7")->image();
    const std::pair<int, QColor> samples[]
        = { { 1, QColor(255, 0, 255) }, { 6, QColor(0, 176, 80) }, { 11, QColor(200, 200, 200) } };
    for (const auto &[k, colour] : samples) {
        // The strip is split into eleven rows, and row k is sampled at its middle,
        // height·(k−0.5)/11. Level 1 is sampled at 1/22 of the height and level 11 at 21/22.
        const QPoint centre(swatches.width() / 2, int(swatches.height() * (k - 0.5) / 11));
        EXPECT_EQ(swatches.pixelColor(centre), colour) << k;
    }
}

TEST_F(LevelTableTest, RecommendedLevelsFillTheBoxesAndStayEditable)
{
    Form5 &form = Form5::instance();
    // 3 × 3 points from 0 (left out) to 0.6.
    const double values[3][3] = { { 0, 0.0087, 0.02 }, { 0.03, 0.1, 0.25 }, { 0.05, 0.3, 0.6 } };
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            Survey().MeasuredDose[x + 1][y + 1] = values[x][y];
    // The "7" planted in box 9 must be gone afterwards: the button rewrites all eleven boxes and
    // clears the ones it leaves unused.
    levelBox(form, 9)->setText(QStringLiteral("7"));
    QTest::mouseClick(control<QPushButton>(form, "RecommendedLevelsButton"), Qt::LeftButton);
    QStringList texts;
    for (int k = 1; k <= Form5::LevelCount; ++k)
        texts << levelBox(form, k)->text();
    // The expected six levels follow a 1-2-5 sequence between 0.0087 and 0.6, the smallest nonzero
    // value and the largest measured value. The remaining five boxes stay empty.
    EXPECT_EQ(texts, (QStringList { "0.5", "0.2", "0.1", "0.05", "0.02", "0.01", "", "", "", "", "" }));
    // The filled boxes stay editable, so the suggested values can still be changed by hand.
    EXPECT_FALSE(levelBox(form, 1)->isReadOnly());
}

} // namespace
