#pragma once

#include "ui/FormWindow.h"

class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The provisional load dialog: choose, preview, load or delete a provisional file.
//
// Controls (name → caption → what it is for):
//   Label1, Label2 → "暫定データ読み込み", "ファイルを選択して下さい" → the title and the instruction
//   File1          → (file list) → the provisional files
//   Label3, Text2  → "このデータについてのコメント" → the picked file's comment
//   Command1       → "OK" → loads the picked file into the input window
//   Command2       → "キャンセル" → closes without loading
//   Command3       → "消去" → deletes the picked file
class Form9 : public FormWindow {
    Q_OBJECT
public:
    static Form9 &instance();
    Form9();

    // Shows the dialog over the provisional files of the current directory, no comment shown, as
    // a dialog of `owner` (the input window, whose survey it loads).
    void open(QWidget &owner);

    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    QLabel *Label1;
    QLabel *Label2;
    FileListBox *File1;
    QLabel *Label3;
    QLineEdit *Text2;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
};
