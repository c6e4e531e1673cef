#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The styles of the program's message boxes.
enum class MessageStyle {
    Warning, // OK with the warning icon
    Ok, // OK, no icon
    YesNo, // question without icon
    OkCancel, // question without icon
};

enum class DialogAnswer { Ok, Cancel, Yes, No };

// Every modal dialog of the program goes through this facade, so that tests can replace it
// with a scripted fake that records what was asked and answers from a queue.
class DialogService {
public:
    virtual ~DialogService() = default;

    // A modal message box captioned programTitle() with exactly `text`.
    virtual DialogAnswer message(const QString &text, MessageStyle style) = 0;
    // A one-line text input box; returns an empty text on cancel.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &proposed) = 0;
    // A save-file dialog; returns an empty text on cancel.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter)
        = 0;
    // An open-file dialog; returns an empty text on cancel.
    virtual QString openFileName(
        QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;
    // The print dialog; false on cancel.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

// The dialog service in use (the real Qt dialogs unless a test installed another).
DialogService &Dialogs();
void setDialogService(std::unique_ptr<DialogService> service);

// The caption of every message box.
QString programTitle();
