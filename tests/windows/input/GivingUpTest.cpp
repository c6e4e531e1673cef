// Giving up the survey in the input window: "リセット", "すべて取り消し" and the close box ask
// first, with the answer that keeps the survey as default.
#include "InputWindowFixture.h"

#include "windows/start/Form7.h"

namespace {

// The text, spaces included, is compared whole with the question the close box asks.
const QString CancelAll = QStringLiteral(" 入力したすべてのデータを本当に取り消していいですか？ ");

TEST_F(InputWindowTest, ResetAndCancelAllDefaultToKeepingTheSurvey)
{
    setUpGrid(3, 3);
    typeAndEnter(box("Text11"), QStringLiteral("7"));
    const struct {
        const char *button;
        MessageStyle style;
        DialogAnswer safe;
    } cases[] = {
        { "Command4", MessageStyle::OkCancel, DialogAnswer::Cancel },
        { "Command22", MessageStyle::YesNo, DialogAnswer::No },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        dialogs->messages.clear();
        // Queuing the keeping answer and finding the window open and dose (0, 0) still 7 shows
        // that answer leaves the survey alone.
        dialogs->messageAnswers = { c.safe };
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].style, c.style);
        EXPECT_EQ(dialogs->messages[0].defaultAnswer, c.safe);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(entered(0, 0), 7);
    }
}

TEST_F(InputWindowTest, CloseBoxAsksAsCancelAllDoes)
{
    setUpGrid(3, 3);
    typeAndEnter(box("Text11"), QStringLiteral("7"));
    // The start window is hidden first, so it can be seen shown again only after a Yes.
    Form7 &start = Form7::instance();
    start.hide();

    dialogs->messageAnswers = { DialogAnswer::No };
    // close() returns false when No is given, so the window refuses to close.
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, CancelAll);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(dialogs->messages[0].defaultAnswer, DialogAnswer::No);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(entered(0, 0), 7);

    dialogs->messageAnswers = { DialogAnswer::Yes };
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(start.isVisible());
    // Hidden again, so the start window's singleton is not left visible for later tests.
    start.hide();
}

} // namespace
