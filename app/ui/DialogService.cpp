/*
 * Holds the single dialog service behind Dialogs(), which makes the Qt dialogs on first use unless
 * setDialogService installed another before. Also holds the shared helpers for message styles and
 * the caption.
 */
#include "ui/DialogService.h"

#include "ui/QtDialogService.h"

namespace {
std::unique_ptr<DialogService> &currentService()
{
    static std::unique_ptr<DialogService> service;
    return service;
}
}

DialogService &Dialogs()
{
    auto &service = currentService();
    // An empty service, including one emptied by setDialogService(nullptr), is replaced by the Qt
    // dialogs here.
    if (!service)
        service = std::make_unique<QtDialogService>();
    return *service;
}

void setDialogService(std::unique_ptr<DialogService> service)
{
    currentService() = std::move(service);
}

DialogAnswer firstAnswerOf(MessageStyle style)
{
    return style == MessageStyle::YesNo ? DialogAnswer::Yes : DialogAnswer::Ok;
}

QString programTitle()
{
    return QStringLiteral("Kelvo");
}
