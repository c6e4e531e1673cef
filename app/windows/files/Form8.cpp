/*
 * Builds the provisional save dialog: a list of files matching "*temp", a comment box, a name box,
 * OK and cancel. open() places it under its owner when needed, empties both boxes and rereads the
 * list from the current directory before showing it. A click on a listed file copies its name,
 * extension removed, into the name box. Cancel only hides the window, so the same instance and its
 * controls serve the next open().
 */
#include "windows/files/Form8.h"

#include "model/ProvisionalFileName.h"
#include "ui/FileListBox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form8 &Form8::instance()
{
    return SingleWindow<Form8>::get();
}

Form8::Form8()
{
    setWindowTitle(QStringLiteral("暫定保存"));
    setClientSizeTwips(4695, 6255);
    centerOnScreen();
    Label1 = newLabel(QStringLiteral("データ暫定保存"), 1200, 120);
    File1 = new FileListBox(this);
    // Only files matching this pattern are listed, the same pattern Form9 uses.
    File1->setPattern(QStringLiteral("*temp"));
    placeTwips(File1, 240, 600, 4215, 2490);
    Label3 = newLabel(QStringLiteral("このデータについてのコメント"), 600, 3360);
    Text2 = newTextBox(240, 3720, 4215, 375);
    Label2 = newLabel(QStringLiteral("ファイル名を 拡張子なし で入力して下さい"), 120, 4320);
    Text1 = newTextBox(240, 4800, 4215, 375);
    Command1 = newButton(QStringLiteral("OK"), 960, 5520, 1095, 495);
    Command2 = newButton(QStringLiteral("キャンセル"), 2640, 5520, 1095, 495);

    nameControls({
        { Label1, "Label1" },
        { File1, "File1" },
        { Label3, "Label3" },
        { Text2, "Text2" },
        { Label2, "Label2" },
        { Text1, "Text1" },
        { Command1, "Command1" },
        { Command2, "Command2" },
    });

    connect(File1, &QListWidget::itemClicked, this, &Form8::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form8::Command2_Click);
    // Command1 becomes the default button for the comment box, the name box and the list.
    makeDefaultButton(Command1, { Text2, Text1, File1 });
    makeCancelButton(Command2);
}

void Form8::open(QWidget &owner)
{
    // A dialog of the window whose survey it saves: it stays above that window and goes with it.
    if (parentWidget() != &owner)
        becomeDialogOf(&owner);
    // Both boxes are cleared on each opening, so a previous save's comment and name never carry
    // over.
    Text2->clear();
    Text1->clear();
    File1->setPath(QDir::currentPath());
    File1->clearChoice();
    show();
    Text2->setFocus();
}

// A listed file's name goes into the name box, so that replacing it needs no typing.
void Form8::File1_Click()
{
    if (const QString name = File1->fileName(); !name.isEmpty())
        Text1->setText(withoutProvisionalExtension(name));
}

void Form8::Command2_Click()
{
    hide();
}
