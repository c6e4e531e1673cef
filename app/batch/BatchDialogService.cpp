/*
 * Answers the batch mode's dialogs with fixed values; install() hands a new service to
 * setDialogService and returns a reference to the object handed over.
 */
#include "batch/BatchDialogService.h"

#include <memory>

DialogAnswer BatchDialogService::showMessage(const QString &, MessageStyle style, DialogAnswer)
{
    // The text and the default answer are ignored; the answer depends on the message style alone.
    return firstAnswerOf(style);
}

QString BatchDialogService::inputBox(const QString &, const QString &, const QString &)
{
    return QString();
}

QString BatchDialogService::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

QString BatchDialogService::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

bool BatchDialogService::choosePrinter(QWidget *, QPrinter &)
{
    return false;
}

BatchDialogService &BatchDialogService::install()
{
    auto service = std::make_unique<BatchDialogService>();
    BatchDialogService &reference = *service;
    setDialogService(std::move(service));
    return reference;
}
