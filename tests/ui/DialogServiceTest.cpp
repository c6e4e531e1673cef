/*
 * Checks QtDialogService against real Qt dialogs rather than fakes. Each test queues a zero-delay
 * timer before calling the service, so its lambda runs once the modal dialog's own event loop has
 * started. The lambda finds the dialog through QApplication::activeModalWidget, records what it
 * shows, and closes it by clicking, accepting, rejecting or pressing Return. The service call
 * returns only after that close, so the recorded values are read afterwards on the same thread.
 * The tests cover the message styles, the input box, Qt's Japanese button texts, the print
 * dialog's proposed file name, default buttons and the width of the message label.
 */
#include "ui/QtDialogService.h"
#include "ui/QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <optional>

#include <gtest/gtest.h>

namespace {
// Runs the real message box, inspects it when it appears and presses `press`.
struct ShownBox {
    // Written by the timer lambda in runRealBox; they keep these defaults unless a message box was
    // found.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Returns the service's answer. `shown` is filled during the modal run, so it holds the box's
// values only once this returns. The text carries a blank at each end so the test can check that
// the box shows it unchanged.
DialogAnswer runRealBox(MessageStyle style, QMessageBox::StandardButton press, ShownBox &shown)
{
    // A delay of 0 only queues the lambda; it fires inside the message box's event loop, while the
    // box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = { box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
        // The click closes the box and ends the modal loop in message(), which then returns that
        // button's answer.
        box->button(press)->click();
    });
    QtDialogService service;
    return service.message(QStringLiteral(" ファイルを選択して下さい "), style);
}

TEST(QtDialogServiceTest, MessageBoxesCarryTitleExactTextStyleAndReturnThePressedButton)
{
    // Each row maps a MessageStyle to the icon and button set the box must show, the button to
    // press, and the answer message() must return. Only Warning carries an icon.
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
        // Traced by the style's integer value, so a failing row can be told apart.
        SCOPED_TRACE(static_cast<int>(c.style));
        ShownBox shown;
        EXPECT_EQ(runRealBox(c.style, c.press, shown), c.answer);
        // The title is programTitle() for every style, although message() is given no title.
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
    // Runs once accepting and once rejecting. The lambda replaces the text before either, so the
    // cancel pass shows that a null QString comes back rather than the typed text or the proposal.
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

namespace {
// With Qt's Japanese texts installed (as the program does at start), the buttons of a real
// question box read はい/いいえ instead of Yes/No.
TEST(QtDialogServiceTest, QuestionButtonsSpeakJapaneseWithQtsTranslation)
{
    // A null result means the translation could not be installed, and the test stops here.
    QTranslator *translator = installQtJapaneseTranslation(*QApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
    QString yes, no;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    QtDialogService service;
    service.message(QStringLiteral(" 入力されたデータを修正しますか？ "), MessageStyle::YesNo);
    // The translator is removed and deleted after the box has closed, so later tests in the same
    // process see untranslated texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    // Checked with startsWith, so text after the word, such as a shortcut marker, does not fail
    // the test.
    EXPECT_TRUE(yes.startsWith(QStringLiteral("はい"))) << yes.toStdString();
    EXPECT_TRUE(no.startsWith(QStringLiteral("いいえ"))) << no.toStdString();
}
}

// The print dialog proposes its print-to-file name in the current folder, as the save dialogs
// propose theirs.
TEST(QtDialogServiceTest, PrintDialogProposesAFileInTheCurrentFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    // The current folder is switched to a fresh temporary one so the expected proposal is a known
    // path; it is switched back after choosePrinter returns.
    QDir::setCurrent(folder.path());
    QString proposed;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The print-to-file box is found by its object name; if there is none, `proposed` stays
        // empty and the final comparison fails.
        if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            proposed = fileName->text();
        dialog->reject();
    });
    QPrinter printer;
    printer.setDocName(QStringLiteral("散乱線分布図"));
    QtDialogService service;
    // Rejecting the dialog makes choosePrinter return false. No parent widget is passed.
    EXPECT_FALSE(service.choosePrinter(nullptr, printer));
    QDir::setCurrent(previous);
    // Expected: the printer's document name with ".pdf" appended, inside the temporary folder.
    EXPECT_EQ(proposed, QDir(folder.path()).filePath(QStringLiteral("散乱線分布図.pdf")));
}

namespace {
// Enter presses the default button: the first one unless the question asks for its safe answer.
// A message wider than half the screen still keeps each of its lines whole.
TEST(QtDialogServiceTest, EnterGivesTheDefaultAnswerAndLongTextsAreNotBrokenMidLine)
{
    const QString question = QStringLiteral(
        " リセットすると、これまでの入力データが失われます。 本当にリセットしていいですか？");
    // `safe` is the optional third argument to message(). Without it the first button (Yes or Ok)
    // is the default; with it the named safe button is.
    const struct {
        MessageStyle style;
        std::optional<DialogAnswer> safe;
        QMessageBox::StandardButton expectedDefault;
        DialogAnswer expectedAnswer;
    } cases[] = {
        { MessageStyle::YesNo, std::nullopt, QMessageBox::Yes, DialogAnswer::Yes },
        { MessageStyle::YesNo, DialogAnswer::No, QMessageBox::No, DialogAnswer::No },
        { MessageStyle::OkCancel, std::nullopt, QMessageBox::Ok, DialogAnswer::Ok },
        { MessageStyle::OkCancel, DialogAnswer::Cancel, QMessageBox::Cancel, DialogAnswer::Cancel },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expectedDefault));
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        int labelWidth = 0, textWidth = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // defaultButton() gives the push button, and standardButton() maps it back to the enum
            // for comparison.
            shownDefault = box->standardButton(box->defaultButton());
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            labelWidth = label->width();
            // The width the whole question needs on one line in the label's font. The label must
            // be at least that wide, so no line of it wraps.
            textWidth = QFontMetrics(label->font()).horizontalAdvance(question);
            // Return presses the default button, so the answer must be the one belonging to
            // expectedDefault.
            QTest::keyClick(box, Qt::Key_Return);
        });
        QtDialogService service;
        const DialogAnswer answer
            = c.safe ? service.message(question, c.style, *c.safe) : service.message(question, c.style);
        EXPECT_EQ(shownDefault, c.expectedDefault);
        EXPECT_EQ(answer, c.expectedAnswer);
        EXPECT_GE(labelWidth, textWidth);
    }
}
}
