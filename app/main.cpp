// kelvo: the interactive program. Opens the start window; the program ends from there.
#include "batch/BatchRender.h"
#include "ui/Fonts.h"
#include "windows/start/Form7.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (BatchRender::requested(argc, argv))
        return BatchRender::run(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvo"));
    // Every caption is Japanese: make a font with Japanese glyphs the default everywhere.
    QApplication::setFont(makeFont(QStringLiteral("メイリオ"), 9));

    Form7 &start = Form7::instance();
    start.show();
    start.centerOnScreen();
    return app.exec();
}
