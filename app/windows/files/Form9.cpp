/*
 * Builds the provisional load dialog: a list of files matching "*temp", a box for the chosen
 * file's comment, and OK, cancel and delete buttons wired to the Form9 handlers. open() places it
 * under its owner when needed, rereads the list from the current directory, and drops the choice
 * and the shown comment. It then gives the list the focus, since choosing a file comes first.
 * Cancel only hides the window, keeping the instance for the next open().
 */
#include "windows/files/Form9.h"

#include "ui/FileListBox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form9 &Form9::instance()
{
    return SingleWindow<Form9>::get();
}

Form9::Form9()
{
    setWindowTitle(QStringLiteral("暫定データ読み込み"));
    setClientSizeTwips(4935, 5295);
    centerOnScreen();
    Label1 = newLabel(QStringLiteral("暫定データ読み込み"), 1320, 120);
    Label2 = newLabel(QStringLiteral("ファイルを選択して下さい"), 720, 600);
    File1 = new FileListBox(this);
    File1->setPattern(QStringLiteral("*temp"));
    placeTwips(File1, 360, 960, 4215, 2490);
    Label3 = newLabel(QStringLiteral("このデータについてのコメント"), 720, 3600);
    // Shows the comment of the file picked in the list; File1_Click fills it.
    Text2 = newTextBox(360, 3960, 4215, 375);
    Command1 = newButton(QStringLiteral("OK"), 360, 4560, 1095, 495);
    Command2 = newButton(QStringLiteral("キャンセル"), 1800, 4560, 1095, 495);
    Command3 = newButton(QStringLiteral("消去"), 3360, 4560, 1095, 495);

    nameControls({
        { Label1, "Label1" },
        { Label2, "Label2" },
        { File1, "File1" },
        { Label3, "Label3" },
        { Text2, "Text2" },
        { Command1, "Command1" },
        { Command2, "Command2" },
        { Command3, "Command3" },
    });

    connect(File1, &QListWidget::itemClicked, this, &Form9::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form9::Command3_Click);
    // OK is the default button for the list and the comment box.
    makeDefaultButton(Command1, { File1, Text2 });
    makeCancelButton(Command2);
}

void Form9::open(QWidget &owner)
{
    // A dialog of the window whose survey it loads: it stays above that window and goes with it.
    if (parentWidget() != &owner)
        becomeDialogOf(&owner);
    File1->setPath(QDir::currentPath());
    File1->clearChoice();
    Text2->clear();
    show();
    File1->setFocus();
}

void Form9::Command2_Click()
{
    hide();
}
