#include "FakeDialogService.h"
#include "ui/QtDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
TEST(FakeDialogServiceTest, RecordsEveryCallAndAnswersFromItsQueues)
{
    FakeDialogService &fake = FakeDialogService::install();
    fake.messageAnswers = { DialogAnswer::No };
    fake.inputAnswers = { QStringLiteral("操作室") };

    EXPECT_EQ(&Dialogs(), &fake);
    EXPECT_EQ(
        Dialogs().message(QStringLiteral(" 消去していいですか？ "), MessageStyle::YesNo), DialogAnswer::No);
    // Empty queues: the first button of the style, or a cancelled dialog.
    EXPECT_EQ(Dialogs().message(QStringLiteral("a"), MessageStyle::OkCancel), DialogAnswer::Ok);
    EXPECT_EQ(
        Dialogs().inputBox(QStringLiteral("文字列を入力してください"), programTitle(), QStringLiteral("x")),
        QStringLiteral("操作室"));
    EXPECT_EQ(Dialogs().inputBox(QStringLiteral("p"), QStringLiteral("t"), QString()), QString());
    EXPECT_EQ(Dialogs().saveFileName(
                  nullptr, QStringLiteral("c"), QStringLiteral("a.kvd"), QStringLiteral("*.kvd")),
        QString());

    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral(" 消去していいですか？ "));
    EXPECT_EQ(fake.messages[0].style, MessageStyle::YesNo);
    EXPECT_EQ(fake.messages[1].style, MessageStyle::OkCancel);
    ASSERT_EQ(fake.inputs.size(), 2u);
    EXPECT_EQ(fake.inputs[0].prompt, QStringLiteral("文字列を入力してください"));
    EXPECT_EQ(fake.inputs[0].proposed, QStringLiteral("x"));
    ASSERT_EQ(fake.fileRequests.size(), 1u);
    EXPECT_EQ(fake.fileRequests[0].proposedPath, QStringLiteral("a.kvd"));
    setDialogService(nullptr);
}

// Runs the real message box, inspects it when it appears and presses `press`.
struct ShownBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

DialogAnswer runRealBox(MessageStyle style, QMessageBox::StandardButton press, ShownBox &shown)
{
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = { box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
        box->button(press)->click();
    });
    QtDialogService service;
    return service.message(QStringLiteral(" ファイルを選択して下さい "), style);
}

TEST(QtDialogServiceTest, MessageBoxesCarryTitleExactTextStyleAndReturnThePressedButton)
{
    const struct {
        MessageStyle style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        DialogAnswer answer;
    } cases[] = {
        { MessageStyle::Warning, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, DialogAnswer::Ok },
        { MessageStyle::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, DialogAnswer::Ok },
        { MessageStyle::YesNo, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
            DialogAnswer::No },
        { MessageStyle::OkCancel, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
            QMessageBox::Cancel, DialogAnswer::Cancel },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        ShownBox shown;
        EXPECT_EQ(runRealBox(c.style, c.press, shown), c.answer);
        EXPECT_EQ(shown.title, programTitle());
        EXPECT_EQ(shown.text, QStringLiteral(" ファイルを選択して下さい "));
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.buttons, c.buttons);
    }
}
}

namespace {
TEST(QtDialogServiceTest, InputBoxShowsPromptTitleAndProposalAndIsEmptyOnCancel)
{
    for (const bool accept : { true, false }) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        QString title, prompt, proposed;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            prompt = dialog->labelText();
            proposed = dialog->textValue();
            dialog->setTextValue(QStringLiteral("操作室"));
            accept ? dialog->accept() : dialog->reject();
        });
        QtDialogService service;
        const QString answer = service.inputBox(
            QStringLiteral("文字列を入力してください"), programTitle(), QStringLiteral("旧"));
        EXPECT_EQ(title, programTitle());
        EXPECT_EQ(prompt, QStringLiteral("文字列を入力してください"));
        EXPECT_EQ(proposed, QStringLiteral("旧"));
        EXPECT_EQ(answer, accept ? QStringLiteral("操作室") : QString());
    }
}
}
