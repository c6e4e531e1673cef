/*
 * Hands every pending event of any kind to the event loop, then returns.
 */
#include "ui/Events.h"

#include <QCoreApplication>

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
