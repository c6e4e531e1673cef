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

// The answer of a style's first button (Ok, or Yes for YesNo): the default of most questions.
DialogAnswer firstAnswerOf(MessageStyle style);

// Every modal dialog of the program goes through this facade, so that tests can replace it
// with a scripted fake that records what was asked and answers from a queue.
class DialogService {
public:
    virtual ~DialogService() = default;

    // A modal message box captioned programTitle() with exactly `text`, as wide as its text
    // needs; Enter presses the style's first button.
    DialogAnswer message(const QString &text, MessageStyle style)
    {
        return showMessage(text, style, firstAnswerOf(style));
    }
    // The same with `defaultAnswer` as the button Enter presses: destructive questions make the
    // safe answer the default, so that Enter never destroys.
    DialogAnswer message(const QString &text, MessageStyle style, DialogAnswer defaultAnswer)
    {
        return showMessage(text, style, defaultAnswer);
    }
    // A one-line text input box; returns an empty text on cancel.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &proposed) = 0;
    // A one-line input box for a folder, with a button beside the text that opens a folder
    // chooser; returns an empty text on cancel. Without a chooser of its own it is the input box.
    virtual QString folderBox(const QString &prompt, const QString &title, const QString &proposed)
    {
        return inputBox(prompt, title, proposed);
    }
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

protected:
    virtual DialogAnswer showMessage(const QString &text, MessageStyle style, DialogAnswer defaultAnswer) = 0;
};

// The dialog service in use (the real Qt dialogs unless a test installed another).
DialogService &Dialogs();
void setDialogService(std::unique_ptr<DialogService> service);

// The caption of every message box.
QString programTitle();
