#pragma once

#include "ui/DialogService.h"

// The dialog service of the batch mode: nobody is there to answer, so no dialog opens. Messages
// are dropped (the batch judges the outcomes of the windows' intents, never their messages);
// questions get their first button, input, file and print dialogs are cancelled.
class BatchDialogService : public DialogService {
public:
    QString inputBox(const QString &prompt, const QString &title, const QString &proposed) override;
    QString saveFileName(
        QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter) override;
    QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;

    // Installs a new service as the program's dialog service and returns it.
    static BatchDialogService &install();

protected:
    DialogAnswer showMessage(const QString &text, MessageStyle style, DialogAnswer defaultAnswer) override;
};
