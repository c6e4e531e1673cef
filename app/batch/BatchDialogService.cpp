#include "batch/BatchDialogService.h"

#include <memory>

DialogAnswer BatchDialogService::message(const QString &text, MessageStyle style)
{
    m_messages.push_back({ text, style });
    return style == MessageStyle::YesNo ? DialogAnswer::Yes : DialogAnswer::Ok;
}

QString BatchDialogService::inputBox(const QString &, const QString &, const QString &)
{
    return QString();
}

QString BatchDialogService::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

bool BatchDialogService::choosePrinter(QWidget *, QPrinter &)
{
    return false;
}

std::vector<QString> BatchDialogService::takeWarnings()
{
    std::vector<QString> warnings;
    for (const Message &message : m_messages)
        if (message.style == MessageStyle::Warning)
            warnings.push_back(message.text.trimmed());
    m_messages.clear();
    return warnings;
}

BatchDialogService &BatchDialogService::install()
{
    auto service = std::make_unique<BatchDialogService>();
    BatchDialogService &reference = *service;
    setDialogService(std::move(service));
    return reference;
}
