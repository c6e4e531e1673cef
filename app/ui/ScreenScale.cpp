#include "ui/ScreenScale.h"

#include "ui/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

void scaleForLargeScreen(int argc, char **argv)
{
    for (const char *variable : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING" })
        if (qEnvironmentVariableIsSet(variable))
            return;
    // Qt reads its scale factor when the application object is made, and the screen is known
    // only after that: a short-lived application asks for the screen (on a copy of the argument
    // list, which it would shorten by the options it takes).
    double factor = 1.0;
    {
        std::vector<char *> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication probe(count, arguments.data());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            factor = screenEnlargement(screen->geometry().height());
    }
    if (factor > 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
