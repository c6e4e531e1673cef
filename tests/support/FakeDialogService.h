#pragma once

#include "ui/DialogService.h"

#include <QPrinter>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

// A scripted dialog service for tests: records every call (a message with the answer Enter would
// give) and answers from queues. When a queue is empty, messages answer with the first button of
// their style (Ok / Yes), input and file dialogs with an empty text (cancel) and the print
// dialog with false (cancel).
class FakeDialogService : public DialogService {
public:
    struct Message {
        QString text;
        MessageStyle style;
        DialogAnswer defaultAnswer;
    };
    struct Input {
        QString prompt;
        QString title;
        QString proposed;
    };
    struct FileRequest {
        QString caption;
        QString proposedPath;
        QString filter;
    };

    std::vector<Message> messages;
    std::vector<Input> inputs;
    std::vector<FileRequest> fileRequests;
    int printerRequests = 0;

    std::deque<DialogAnswer> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<QString> fileAnswers;
    std::deque<bool> printerAnswers;

    QString inputBox(const QString &prompt, const QString &title, const QString &proposed) override
    {
        inputs.push_back({ prompt, title, proposed });
        return next(inputAnswers);
    }

    QString saveFileName(
        QWidget *, const QString &caption, const QString &proposedPath, const QString &filter) override
    {
        fileRequests.push_back({ caption, proposedPath, filter });
        return next(fileAnswers);
    }

    QString openFileName(
        QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        fileRequests.push_back({ caption, folder, filter });
        return next(fileAnswers);
    }

    bool choosePrinter(QWidget *, QPrinter &) override
    {
        ++printerRequests;
        if (printerAnswers.empty())
            return false;
        const bool answer = printerAnswers.front();
        printerAnswers.pop_front();
        return answer;
    }

    // The texts of all messages shown so far, in order.
    std::vector<QString> messageTexts() const
    {
        std::vector<QString> texts;
        for (const Message &message : messages)
            texts.push_back(message.text);
        return texts;
    }

    // Installs a new fake as the program's dialog service and returns it (owned by the service slot).
    static FakeDialogService &install()
    {
        auto fake = std::make_unique<FakeDialogService>();
        FakeDialogService &reference = *fake;
        setDialogService(std::move(fake));
        return reference;
    }

protected:
    DialogAnswer showMessage(const QString &text, MessageStyle style, DialogAnswer defaultAnswer) override
    {
        messages.push_back({ text, style, defaultAnswer });
        if (!messageAnswers.empty()) {
            const DialogAnswer answer = messageAnswers.front();
            messageAnswers.pop_front();
            return answer;
        }
        return firstAnswerOf(style);
    }

private:
    static QString next(std::deque<QString> &queue)
    {
        if (queue.empty())
            return QString();
        QString answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
