#pragma once

#include "ui/FormWindow.h"

class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The provisional save dialog: names and comments the file that keeps unfinished input.
//
// Controls (name → caption → what it is for):
//   Label1     → "データ暫定保存" → the title
//   File1      → (file list) → the provisional files already there
//   Label3, Text2 → "このデータについてのコメント" → the comment saved with the file
//   Label2, Text1 → "ファイル名を 拡張子なし で入力して下さい" → the file's name, without extension
//   Command1   → "OK" → saves
//   Command2   → "キャンセル" → closes without saving
class Form8 : public FormWindow {
    Q_OBJECT
public:
    static Form8 &instance();
    Form8();

    // Shows the dialog with empty boxes over the provisional files of the current directory, as
    // a dialog of `owner` (the input window, whose survey it saves).
    void open(QWidget &owner);

    void File1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    QLabel *Label1;
    FileListBox *File1;
    QLabel *Label3;
    QLineEdit *Text2;
    QLabel *Label2;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
};
