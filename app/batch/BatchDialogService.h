#pragma once

#include "ui/DialogService.h"

#include <vector>

// The dialog service of the batch mode: nobody is there to answer, so no dialog opens. Every
// message is kept for the batch to judge; questions get their first button, input, file and
// print dialogs are cancelled.
class BatchDialogService : public DialogService {
public:
    struct Message {
        QString text;
        MessageStyle style;
    };

    DialogAnswer message(const QString &text, MessageStyle style) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &proposed) override;
    QString saveFileName(
        QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;

    // The warnings shown since the last call, oldest first; forgets them.
    std::vector<QString> takeWarnings();

    // Installs a new service as the program's dialog service and returns it.
    static BatchDialogService &install();

private:
    std::vector<Message> m_messages;
};
