#include "windows/files/Form3.h"

#include "ui/DirListBox.h"
#include "ui/DriveListBox.h"
#include "ui/FileListBox.h"
#include "windows/start/StartIntents.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form3 &Form3::instance()
{
    return SingleWindow<Form3>::get();
}

Form3::Form3()
{
    setClientSizeTwips(5295, 8955);
    centerOnScreen();
    Label1 = newLabel(QStringLiteral("ファイルを選択して下さい"), 360, 120);
    Drive1 = new DriveListBox(this);
    placeTwips(Drive1, 120, 480, 5055, 345);
    Dir1 = new DirListBox(this);
    placeTwips(Dir1, 120, 840, 5055, 1620);
    File1 = new FileListBox(this);
    File1->setPattern(QStringLiteral("*.bnp;*.kvd"));
    File1->setPath(Dir1->path());
    placeTwips(File1, 120, 2520, 5055, 4590);
    Label3 = newLabel(QStringLiteral("この散乱線分布データについてのコメント"), 240, 7320);
    Text1 = newTextBox(120, 7680, 5055, 420);
    Command1 = newButton(QStringLiteral("OK"), 1440, 8280, 1095, 495);
    Command2 = newButton(QStringLiteral("Cancel"), 2880, 8280, 1095, 495);

    nameControls({
        { Label1, "Label1" },
        { Drive1, "Drive1" },
        { Dir1, "Dir1" },
        { File1, "File1" },
        { Label3, "Label3" },
        { Text1, "Text1" },
        { Command1, "Command1" },
        { Command2, "Command2" },
    });

    connect(Drive1, &DriveListBox::driveChanged, this, &Form3::Drive1_Change);
    connect(Dir1, &DirListBox::pathChanged, this, &Form3::Dir1_Change);
    connect(File1, &QListWidget::itemClicked, this, &Form3::File1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
}

void Form3::open()
{
    // Each visit starts without a choice: a file still highlighted from the last visit would sit
    // beside an empty comment and be opened by "OK" without having been picked.
    Text1->clear();
    File1->refresh();
    File1->clearChoice();
    show();
    activateWindow();
}

void Form3::Drive1_Change()
{
    // A drive that cannot be read leaves the directory list where it was, without a message.
    Dir1->setPath(Drive1->drive());
}

void Form3::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void Form3::Command2_Click()
{
    returnToStart();
    hide();
}

// The close box goes back to the start window like "Cancel". Without it the program would lose
// its only visible window and end without the start window's exit sequence.
void Form3::Form_Unload(bool &cancel)
{
    cancel = false;
    returnToStart();
}
