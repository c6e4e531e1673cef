// kelvo: the interactive program. Opens the start window; the program ends from there.
#include "batch/BatchRender.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/QtTranslation.h"
#include "windows/start/Form7.h"
#include "windows/start/WorkFolderLock.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The batch mode works in a private temporary folder and takes no lock.
    if (BatchRender::requested(argc, argv))
        return BatchRender::run(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvo"));
    // Every caption is Japanese: make a font with Japanese glyphs the default everywhere.
    QApplication::setFont(makeFont(QStringLiteral("メイリオ"), 9));
    installQtJapaneseTranslation(app);

    // One kelvo per work folder; the lock file goes when `lock` does, at the end of main. A
    // folder where no lock can be made is worked in without one.
    WorkFolderLock lock(QDir::current());
    if (lock.take() == WorkFolderLock::Outcome::HeldByOther) {
        Dialogs().message(WorkFolderLock::heldMessage(lock.holder()), MessageStyle::Warning);
        return 1;
    }

    Form7 &start = Form7::instance();
    start.show();
    start.centerOnScreen();
    start.offerRecovery();
    return app.exec();
}
