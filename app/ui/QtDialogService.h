/*
 * Declares the running program's dialog service, in which each override opens a modal Qt dialog
 * over the given parent, or the active window when none is given, and returns its answer.
 */
#pragma once

#include "ui/DialogService.h"

// The dialog service of the running program: Qt's modal dialogs.
class QtDialogService : public DialogService {
public:
    QString inputBox(const QString &prompt, const QString &title, const QString &proposed) override;
    QString folderBox(const QString &prompt, const QString &title, const QString &proposed) override;
    QString saveFileName(
        QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter) override;
    QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;

protected:
    // Maps the style to icon and buttons and widens the label to the text's widest line; a box
    // closed without a button counts as No for YesNo, else as Ok.
    DialogAnswer showMessage(const QString &text, MessageStyle style, DialogAnswer defaultAnswer) override;
};
