#include "windows/files/OpenSavedSurvey.h"

#include "model/BnpFile.h"
#include "model/CanvasGridScale.h"
#include "model/EngineInputFile.h"
#include "model/InitialValues.h"
#include "model/MeasuredGrid.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "windows/input/Form1.h"
#include "windows/map/Form5.h"

#include <QFileInfo>

namespace {

// A ".bnp" file carries no canvas scale: the input, map and print page canvases get the scale
// of a grid set-up for its mesh counts, the input canvas and its notes a size for its density.
void setUpBnpCanvases(SurveyRecord &survey)
{
    const double mx = survey.MeshCountX.toDouble();
    const double my = survey.MeshCountY.toDouble();
    const auto [scale, fontSize] = Form1::instance().prepareCanvasesForOpenedSurvey(mx, my);
    // Nor a font size: the survey takes the input canvas's, so that the map's texts do not vanish
    // at size 0.
    survey.CanvasFontSize = fontSize;

    survey.CanvasScaleHeight = float(scale.height);
    survey.CanvasScaleWidth = float(scale.width);
    survey.CanvasScaleTop = float(scale.top);
    survey.CanvasScaleLeft = float(scale.left);
    survey.PointCountX = mx + 1;
    survey.PointCountY = my + 1;
}

FileResult readSurveyFile(SurveyRecord &survey, const QString &path)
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
            setUpBnpCanvases(survey);
        return result;
    }
    return FileResult::failure(QStringLiteral("拡張子が kvd でも bnp でもありません。"));
}

} // namespace

SurveyOpening OpenSavedSurvey(const QString &path)
{
    SurveyRecord &survey = Survey();
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;
    if (FileResult result = readSurveyFile(survey, path); !result)
        return { SurveyOpening::Step::NotRead, result.error };
    // Measured values that do not form the engine's grid are a fault of the file, not of the
    // work folder.
    MeasuredGrid grid;
    if (FileResult result = MeasuredGrid::fromMeasuredDose(survey, grid); !result)
        return { SurveyOpening::Step::NotRead, result.error };

    // Results of an earlier survey must never be loaded as this one's.
    WorkFiles::deleteResults();
    if (FileResult result = EngineInputFile::writeFromMeasuredDose(survey, WorkFiles::EngineInput); !result)
        return { SurveyOpening::Step::WorkFileNotWritten, result.error };
    survey.EditTool = Form1::NoTool;

    // The map window as after input completion, except that the print page canvas takes the
    // survey's font size itself and the survey counts as saved.
    Form5::instance().showSurvey(survey, MapShowOptions::afterOpeningFile());
    return {};
}
