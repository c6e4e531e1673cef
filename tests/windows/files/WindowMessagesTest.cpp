// A window's message reaches the user through the real dialog service: the box that appears
// carries the program's title, the window's exact text, and the icon and buttons of its style.
#include "ui/DialogService.h"
#include "ui/DirListBox.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QPushButton *buttonCaptioned(const QWidget &window, const QString &caption)
{
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

TEST(WindowMessagesTest, DataFileWindowWithoutAChosenFileShowsARealWarningBox)
{
    setDialogService(nullptr); // the real Qt dialogs
    QTemporaryDir emptyFolder;
    ASSERT_TRUE(emptyFolder.isValid());
    Form3 &window = Form3::instance();
    window.findChild<DirListBox *>()->setPath(emptyFolder.path());
    window.findChild<FileListBox *>()->setPath(emptyFolder.path());
    window.show();
    QPushButton *ok = buttonCaptioned(window, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);

    struct {
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    } box;
    // Owned by the test, so that it cannot fire in a later test if no box appears.
    QTimer inspect;
    inspect.setSingleShot(true);
    QObject::connect(&inspect, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        box = { true, shown->windowTitle(), shown->text(), shown->icon(), shown->standardButtons() };
        shown->button(QMessageBox::Ok)->click();
    });
    inspect.start(0);
    ok->click();

    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.title, programTitle());
    EXPECT_EQ(box.text, QStringLiteral("ファイルを選択して下さい"));
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(window.isVisible()); // the window stays for another choice
    window.hide();
}

} // namespace
