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

FileResult readSurveyFile(SurveyRecord &survey, const QString &path, SurveyOpening &opening)
{
    const QString name = QFileInfo(path).fileName();
    if (name.size() < 4)
        return FileResult::failure(QStringLiteral("ファイル名が短すぎます。"));
    survey.SelectedFileName = name;
    survey.SelectedFileStem = name.left(name.size() - 4);
    const QString kind = name.right(3);
    if (kind.compare(QLatin1String("kvd"), Qt::CaseInsensitive) == 0)
        return SurveyDataFile::read(survey, path);
    if (kind.compare(QLatin1String("bnp"), Qt::CaseInsensitive) == 0) {
        // What the file does not hold must not be the previous survey's: saved, it would
        // describe this survey with another room, device and date.
        startFromInitialValuesOutsideBnp(survey);
        FileResult result = BnpFile::read(survey, path);
        if (result)
            opening.computedCanvas = setUpBnpCanvas(survey);
        return result;
    }
    return FileResult::failure(QStringLiteral("拡張子が kvd でも bnp でもありません。"));
}

} // namespace

SurveyOpening openSurveyForMap(SurveyRecord &survey, const QString &path, const QDir &workFolder)
{
    SurveyOpening opening;
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;
    const auto fail = [&opening](SurveyOpening::Step step, const QString &reason) {
        opening.step = step;
        opening.reason = reason;
        return opening;
    };
    if (FileResult result = readSurveyFile(survey, path, opening); !result)
        return fail(SurveyOpening::Step::NotRead, result.error);
    // Measured values that do not form the engine's grid are a fault of the file, not of the
    // work folder.
    MeasuredGrid grid;
    if (FileResult result = MeasuredGrid::fromMeasuredDose(survey, grid); !result)
        return fail(SurveyOpening::Step::NotRead, result.error);

    // Results of an earlier survey must never be loaded as this one's.
    WorkFiles::deleteResults(workFolder);
    if (FileResult result
        = EngineInputFile::writeFromMeasuredDose(survey, workFolder.filePath(WorkFiles::EngineInput));
        !result)
        return fail(SurveyOpening::Step::WorkFileNotWritten, result.error);
    survey.EditTool = PlanTool::None;
    return opening;
}
