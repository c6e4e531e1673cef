// kelvo: the interactive program. Opens the start window (or, given a survey, the map window);
// the program ends from the start window.
#include "ProgramOptions.h"
#include "batch/ArgumentPaths.h"
#include "batch/BatchOptions.h"
#include "batch/BatchRender.h"
#include "batch/BatchSignals.h"
#include "scene/Fonts.h"
#include "ui/DialogService.h"
#include "ui/QtTranslation.h"
#include "ui/ScreenScale.h"
#include "windows/start/ApplicationNames.h"
#include "windows/start/Form7.h"
#include "windows/start/SurveyFolder.h"
#include "windows/start/WorkFolderLock.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int ExitUsage = 2;

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char **argv)
{
    BatchSignals::ignoreFileSizeLimitSignal();
    // --version and --help need no display: they are answered before Qt starts.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const QString information = ProgramOptions::information(arguments); !information.isEmpty()) {
        print(stdout, information);
        return 0;
    }
    // The print page names the version that made it.
    QCoreApplication::setApplicationVersion(ProgramOptions::versionNumber());
    // The batch mode works in a private temporary folder and takes no lock.
    if (BatchRender::requested(argc, argv))
        return BatchRender::run(argc, argv);
    scaleForLargeScreen(argc, argv);
    QApplication app(argc, argv);
    ApplicationNames::apply();
    QString error;
    // QApplication took its own options out of argv; a survey named in bytes that are no text
    // here is opened through a link made by its bytes.
    const ArgumentPaths paths(argc, argv);
    const std::optional<ProgramOptions> options = ProgramOptions::parse(paths.arguments(), error);
    if (!options) {
        print(stderr, QStringLiteral("kelvo: %1\n").arg(BatchOptions::mistake(error)));
        return ExitUsage;
    }
    // Every caption is Japanese: make a font with Japanese glyphs the default everywhere.
    QApplication::setFont(makeFont(QStringLiteral("メイリオ"), 9));
    installQtJapaneseTranslation(app);

    // From the desktop entry kelvo works in the survey folder; a folder that cannot be made was
    // reported, and kelvo then stays in the current one. From a shell the current folder is it.
    if (options->desktop)
        SurveyFolder::enter(options->chooseFolder, SurveyFolder::installedSamples());

    // One kelvo per work folder; the lock file goes when `lock` does, at the end of main. A
    // folder where no lock can be made is worked in without one.
    WorkFolderLock lock(QDir::current());
    if (lock.take() == WorkFolderLock::Outcome::HeldByOther) {
        Dialogs().message(WorkFolderLock::heldMessage(lock.holder()), MessageStyle::Warning);
        return 1;
    }

    Form7::instance().begin(options->surveyPath);
    return app.exec();
}
