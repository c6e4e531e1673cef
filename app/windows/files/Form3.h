#pragma once

#include "ui/FormWindow.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The data file window: pick a saved survey (".kvd" or ".bnp"), preview its comment line and
// open it in the map window. Opened from the start window.
//
// Controls (name → caption → what it is for):
//   Label1                → "ファイルを選択して下さい" → the instruction
//   Drive1, Dir1, File1   → (drive, folder and file lists) → pick a ".kvd" or ".bnp" file
//   Label3, Text1         → "この散乱線分布データについてのコメント" → the picked file's comment
//   Command1              → "OK" → opens the picked survey in the map window
//   Command2              → "Cancel" → back to the start window
class Form3 : public FormWindow {
    Q_OBJECT
public:
    static Form3 &instance();
    Form3();

    // Shows the window with an empty comment box and the file list read afresh.
    void open();
    // Opens the survey at `path` as "OK" does: on success the map window is shown and this
    // window hidden; otherwise the window's own message is shown, nothing else is shown or
    // hidden, and the result is false. kelvo FILE.kvd opens its file this way.
    bool openSurvey(const QString &path);

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Unload(bool &cancel) override;

private:
    QLabel *Label1;
    DriveListBox *Drive1;
    DirListBox *Dir1;
    FileListBox *File1;
    QLabel *Label3;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
};
