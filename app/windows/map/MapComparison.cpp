/*
 * Opens two surveys for comparison inside a temporary work folder. The survey shown is first
 * written to a file there, so that both surveys go through the same opening and in-process
 * refinement, each in a subfolder of its own. Each step runs only while no error has been
 * recorded, so the message returned is the one from the first failure. The grids are checked
 * before anything is refined. On success the warnings and the comparison are filled in, and the
 * first record is handed out as the ratio.
 */
#include "windows/map/MapComparison.h"

#include "model/InProcessRefinement.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyOpening.h"
#include "model/WorkFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Opens the survey saved at `path` into `survey`, its engine input in the folder `name` of
// `work` (`folder` then); empty on success, else the message.
QString openIn(SurveyRecord &survey, const QString &path, const QDir &work, const QString &name, QDir &folder)
{
    // `folder` is reset to the work folder before each use, so cd descends from it. mkpath also
    // succeeds when the subfolder already exists.
    folder = work;
    if (!folder.mkpath(name) || !folder.cd(name))
        return QStringLiteral("作業フォルダを作成できません: %1").arg(work.filePath(name));
    // Only these two failed steps become messages. Any other step counts as opened.
    const SurveyOpening opened = openSurveyForMap(survey, path, folder);
    if (opened.step == SurveyOpening::Step::NotRead)
        return QStringLiteral("ファイルが正しく読めません。 %1 (%2)")
            .arg(QDir::toNativeSeparators(path), opened.reason);
    if (opened.step == SurveyOpening::Step::WorkFileNotWritten)
        return QStringLiteral("作業ファイルを書き込めません: %1").arg(opened.reason);
    return QString();
}

QString refine(SurveyRecord &survey, const QDir &folder, engine::InterpolationMethod method)
{
    // The callback passed here returns true every time.
    const InProcessRefinement::Outcome refined = InProcessRefinement::refineInto(
        survey, folder.filePath(WorkFiles::EngineInput), [] { return true; }, method);
    if (refined.step != InProcessRefinement::Outcome::Step::Refined)
        return QStringLiteral("補間計算に失敗しました: %1").arg(refined.problem);
    return QString();
}

} // namespace

OpenedComparison openComparison(
    const SurveyRecord &shown, const QString &otherPath, engine::InterpolationMethod method)
{
    OpenedComparison opened;
    // QTemporaryDir removes the folder and all its contents when it goes out of scope, so every
    // work file is gone once this function returns.
    QTemporaryDir work;
    if (!work.isValid()) {
        opened.error = QStringLiteral("作業フォルダを作成できません: %1").arg(work.errorString());
        return opened;
    }
    const QDir workFolder(work.path());
    // The survey shown goes through a file too, so that both are opened and refined alike.
    const QString shownPath = workFolder.filePath(QStringLiteral("shown.kvd"));
    if (const FileResult written = SurveyDataFile::write(shown, shownPath); !written) {
        opened.error = QStringLiteral("作業ファイルを書き込めません: %1").arg(written.error);
        return opened;
    }
    // The records are on the heap so that the returned one can move into `ratio`.
    auto survey = std::make_unique<SurveyRecord>();
    auto other = std::make_unique<SurveyRecord>();
    QDir surveyFolder, otherFolder;
    opened.error = openIn(*survey, shownPath, workFolder, QStringLiteral("shown"), surveyFolder);
    if (opened.error.isEmpty())
        opened.error = openIn(*other, otherPath, workFolder, QStringLiteral("other"), otherFolder);
    // The grids are compared before anything is refined: a refused survey costs nothing.
    if (opened.error.isEmpty())
        opened.error = SurveyComparison::refusal(*survey, *other);
    if (opened.error.isEmpty())
        opened.error = refine(*survey, surveyFolder, method);
    if (opened.error.isEmpty())
        opened.error = refine(*other, otherFolder, method);
    if (!opened.error.isEmpty())
        return opened;
    // The warnings are taken only once both surveys have been refined.
    opened.warnings = SurveyComparison::warnings(*survey, *other);
    const QString shownName = QFileInfo(shown.Window.SelectedFileName).fileName();
    // When the shown survey has no file name yet, a fixed caption names it.
    opened.comparison = SurveyComparison::ratioInto(*survey, *other,
        shownName.isEmpty() ? QStringLiteral("（保存されていない測定）") : shownName,
        QFileInfo(otherPath).fileName());
    // The record given first to ratioInto is returned as the ratio map's survey. `other` is freed
    // on return.
    opened.ratio = std::move(survey);
    return opened;
}
