#pragma once

#include <QDialog>

class QLineEdit;

// A folder asked for as a path typed into a one-line box, with "参照..." beside it that opens
// Qt's own folder chooser (in the program's language) at the folder in the box and puts the
// chosen folder into it.
class FolderInputDialog : public QDialog {
public:
    FolderInputDialog(QWidget *parent, const QString &prompt, const QString &title, const QString &proposed);

    QString folder() const;

private:
    void browse();

    QLineEdit *m_path;
};
