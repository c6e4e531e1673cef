#pragma once

#include "ui/FormWindow.h"

class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The provisional load dialog: choose, preview, load or delete a provisional file.
class Form9 : public FormWindow {
    Q_OBJECT
public:
    static Form9 &instance();
    Form9();

    // Shows the dialog over the provisional files of the current directory, no comment shown.
    void open();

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
