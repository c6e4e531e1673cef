#include "model/SurveyOpening.h"

#include "model/BnpFile.h"
#include "model/EngineInputFile.h"
#include "model/InitialValues.h"
#include "model/MeasuredGrid.h"
#include "model/RoomPlan.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"

#include <QFileInfo>

#include <memory>

namespace {

// A ".bnp" file carries no canvas scale: the survey gets the scale of a grid set-up for its mesh
// counts. Nor a font size: it gets that of a canvas rebuilt for its density, so that the map's
// texts do not vanish at size 0.
OpenedSurveyCanvas setUpBnpCanvas(SurveyRecord &survey)
{
    const double mx = survey.MeshCountX.toDouble();
    const double my = survey.MeshCountY.toDouble();
    const OpenedSurveyCanvas canvas { CanvasGridScale::forMeshCounts(mx, my), rebuiltCanvasFontSize(mx, my) };
    survey.CanvasRatioA = canvas.scale.ratioA;
    survey.CanvasRatioB = canvas.scale.ratioB;
    survey.CanvasFontSize = canvas.fontSize;

    survey.CanvasScaleHeight = float(canvas.scale.height);
    survey.CanvasScaleWidth = float(canvas.scale.width);
    survey.CanvasScaleTop = float(canvas.scale.top);
    survey.CanvasScaleLeft = float(canvas.scale.left);
    survey.PointCountX = mx + 1;
    survey.PointCountY = my + 1;
    return canvas;
}

// Whether the file's name ends in `kind` ("kvd" or "bnp"), without regard to case.
bool hasKind(const QString &name, QLatin1String kind)
{
    return name.right(3).compare(kind, Qt::CaseInsensitive) == 0;
}

// Reads the file into `survey` as opening it does: the levels reset, a ".bnp" file's record
// started from the initial values of what it does not hold and given the canvas of its grid.
FileResult readSurveyFile(SurveyRecord &survey, const QString &path, SurveyOpening &opening)
{
    const QString name = QFileInfo(path).fileName();
    if (name.size() < 4)
        return FileResult::failure(QStringLiteral("ファイル名が短すぎます。"));
    const bool bnp = hasKind(name, QLatin1String("bnp"));
    if (!bnp && !hasKind(name, QLatin1String("kvd")))
        return FileResult::failure(QStringLiteral("拡張子が kvd でも bnp でもありません。"));
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;
    survey.Window.SelectedFileName = name;
    survey.Window.SelectedFileStem = name.left(name.size() - 4);
    if (!bnp)
        return SurveyDataFile::read(survey, path);
    // What the file does not hold must not be the previous survey's: saved, it would describe
    // this survey with another room, device and date.
    startFromInitialValuesOutsideBnp(survey);
    FileResult result = BnpFile::read(survey, path);
    if (result)
        opening.computedCanvas = setUpBnpCanvas(survey);
    return result;
}

} // namespace

SurveyOpening openSurveyForMap(SurveyRecord &survey, const QString &path, const QDir &workFolder)
{
    SurveyOpening opening;
    const auto fail = [&opening](SurveyOpening::Step step, const QString &reason) {
        opening.step = step;
        opening.reason = reason;
        return opening;
    };
    // The whole read is tried on a fresh record first: a file that does not read, or whose
    // measured values do not form the engine's grid, leaves the open survey as it was.
    {
        const auto fresh = std::make_unique<SurveyRecord>();
        SurveyOpening trial;
        if (FileResult result = readSurveyFile(*fresh, path, trial); !result)
            return fail(SurveyOpening::Step::NotRead, result.error);
        MeasuredGrid grid;
        if (FileResult result = MeasuredGrid::fromMeasuredDose(*fresh, grid); !result)
            return fail(SurveyOpening::Step::NotRead, result.error);
    }
    // The same read again into the survey; it fails only if the file changed in between.
    if (FileResult result = readSurveyFile(survey, path, opening); !result)
        return fail(SurveyOpening::Step::NotRead, result.error);

    // Results of an earlier survey must never be loaded as this one's.
    WorkFiles::deleteResults(workFolder);
    if (FileResult result = EngineInputFile::writeCalibrated(survey, survey.Measured,
            EngineInputFile::Counts::ForOpenedSurvey, workFolder.filePath(WorkFiles::EngineInput));
        !result)
        return fail(SurveyOpening::Step::WorkFileNotWritten, result.error);
    survey.Window.EditTool = PlanTool::None;
    return opening;
}
