/*
 * Fills the shared record returned by Survey() from a saved survey and readies it for the engine,
 * with the reader chosen by the file name's last three characters. After a successful read it
 * deletes the old result files, writes the engine input file from the measured dose, and fills the
 * map window at scale 1.0. A read or write failure returns that result at once, with the levels
 * already cleared and the file names already set.
 */
#include "batch/BatchSurveyLoad.h"

#include "files/BnpFile.h"
#include "files/EngineInputFile.h"
#include "files/ResultFiles.h"
#include "files/SurveyDataFile.h"
#include "input/CanvasGridScale.h"
#include "input/Form1.h"
#include "survey/SurveyRecord.h"

#include <QFileInfo>

namespace {

// A ".bnp" file carries no canvas scale or font size: they follow from its mesh counts as in
// the grid set-up.
void setUpBnpCanvasScale(SurveyRecord &r)
{
    const double mx = r.MeshCountX.toDouble();
    const double my = r.MeshCountY.toDouble();
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(mx, my);
    r.CanvasScaleHeight = float(scale.height);
    r.CanvasScaleWidth = float(scale.width);
    r.CanvasScaleTop = float(scale.top);
    r.CanvasScaleLeft = float(scale.left);
    r.CanvasRatioA = scale.ratioA;
    r.CanvasRatioB = scale.ratioB;
    // The file's own font size is kept when it is positive; only zero or a negative size is
    // replaced by the one the mesh counts give.
    if (r.CanvasFontSize.toDouble() <= 0)
        r.CanvasFontSize = qint16(inputCanvasFontSize(mx, my));
    // There is one more point than meshes on each axis: 10 meshes across give 11 points.
    r.PointCountX = mx + 1;
    r.PointCountY = my + 1;
}

} // namespace

FileResult LoadSurveyForBatch(const QString &path)
{
    SurveyRecord &r = Survey();
    // Levels are indexed from 1 to LevelCount, so index 0 is left as it was.
    for (int k = 1; k <= SurveyRecord::LevelCount; ++k)
        r.LevelValues[k] = 0;
    const QString name = QFileInfo(path).fileName();
    r.SelectedFileName = name;
    // The last four characters are dropped on the assumption of a dot and a three-letter
    // extension, so "room.kvd" gives "room".
    r.SelectedFileStem = name.left(name.size() - 4);
    // The comparison is case-sensitive, so "ROOM.KVD" takes the error branch.
    const QString kind = name.right(3);
    FileResult result;
    if (kind == QLatin1String("kvd")) {
        result = SurveyDataFile::read(r, path);
    } else if (kind == QLatin1String("bnp")) {
        result = BnpFile::read(r, path);
        if (result)
            setUpBnpCanvasScale(r);
    } else {
        result = FileResult::failure(QStringLiteral("拡張子が kvd でも bnp でもありません"));
    }
    if (!result)
        return result;

    // Old results are deleted only after a successful read, so a file that fails to read leaves
    // them in place.
    ResultFiles::deleteAll();
    result = EngineInputFile::writeFromMeasuredDose(r, QString::fromLatin1(EngineInputFile::fileName));
    if (!result)
        return result;
    r.EditTool = -1;
    Form1::instance().fillMapWindow(1.0);
    r.MapSaved = 1;
    return FileResult::success();
}
