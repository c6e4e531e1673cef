#pragma once

#include "ui/FormWindow.h"

class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The provisional save dialog: names and comments the file that keeps unfinished input.
class Form8 : public FormWindow {
    Q_OBJECT
public:
    static Form8 &instance();
    Form8();

    // Shows the dialog with empty boxes over the provisional files of the current directory.
    void open();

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
