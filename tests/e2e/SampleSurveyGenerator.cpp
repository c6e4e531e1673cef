// Writes the sample survey shipped in samples/: a fluoroscopy room measured on a 13 × 11 grid
// (50 cm spacing) around an under-table X-ray tube, written by kelvo's own survey file writer.
//   make_sample_survey samples/sample_fluoroscopy_room.kvd
// The benchmarks ask for the same room on a larger grid (the tube stays at the grid centre):
//   make_sample_survey big.kvd 25x25
#include "model/CanvasGridScale.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <QCoreApplication>
#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

constexpr int SamplePointsX = 13;
constexpr int SamplePointsY = 11;
constexpr double SpacingCm = 50;
// Scattered dose rate 1 m from the phantom, and the closest distance the fall-off is taken to.
constexpr double DoseAtOneMetre = 1500;
constexpr double NearestCm = 40;
// The canvas font size the grid set-up records for every survey.
constexpr int GridSetupFontSize = 14;

// Scatter from the phantom falls off with the square of the distance, a little stronger towards
// the tube end of the table; the operator's side (below the table in the plan) is partly
// shielded by the table's lead curtain, and the mobile lead screen casts a shadow behind it.
double doseRate(int i, int j, QPointF sourceCm)
{
    const double x = i * SpacingCm - sourceCm.x();
    const double y = j * SpacingCm - sourceCm.y();
    const double r = std::max(std::hypot(x, y), NearestCm);
    double dose = DoseAtOneMetre * (100 / r) * (100 / r);
    dose *= 1 + 0.3 * (-x / r);
    if (y > 0)
        dose *= 0.6;
    const bool behindScreen = x >= 100 && x <= 180 && y >= 150;
    if (behindScreen)
        dose *= 0.2;
    // Four significant digits, as read off the survey meter.
    const double digits = std::pow(10.0, std::floor(std::log10(dose)) - 3);
    return std::round(dose / digits) * digits;
}

// Room plan elements are placed relative to the tube, in canvas units (1 unit = 0.5 cm here).
struct Plan {
    QPointF source;

    void setBox(SurveyValue &top, SurveyValue &left, SurveyValue &width, SurveyValue &height, double t,
        double l, double w, double h) const
    {
        top = float(source.y() + t);
        left = float(source.x() + l);
        width = float(w);
        height = float(h);
    }
    void setPoint(SurveyValue &x, SurveyValue &y, double dx, double dy) const
    {
        x = float(source.x() + dx);
        y = float(source.y() + dy);
    }
};

void fillSurvey(SurveyRecord &r, int pointsX, int pointsY)
{
    // The tube sits under the table centre, at the middle grid point.
    const QPointF source(100.0 * (pointsX / 2), 100.0 * (pointsY / 2));
    const QPointF sourceCm = source * (SpacingCm / 100);
    const Plan plan { source };

    r.DataComment = QStringLiteral("サンプル：Ｘ線透視室の散乱線 (%1 × %2 点、50 cm 間隔、床上 100 cm)")
                        .arg(pointsX)
                        .arg(pointsY);
    r.PointCountX = pointsX;
    r.PointCountY = pointsY;
    r.MeshCountX = pointsX - 1;
    r.MeshCountY = pointsY - 1;
    r.MeshSpacingCm = SpacingCm;
    for (int i = 1; i <= pointsX; ++i)
        for (int j = 1; j <= pointsY; ++j)
            r.MeasuredDose[i][j] = doseRate(i - 1, j - 1, sourceCm);

    r.RoomName = QStringLiteral("Ｘ線透視室 第２");
    r.DeviceModel = QStringLiteral("透視撮影台 FX-200（アンダーチューブ）");
    r.TubeVoltage = QStringLiteral("80");
    r.TubeCurrent = QStringLiteral("2.0");
    r.ExposureMode = QStringLiteral("透視モード");
    r.ExposureTime = QStringLiteral("連続");
    r.Phantom = QStringLiteral("水");
    r.MeasureHeightCm = QStringLiteral("100");
    r.Instrument = QStringLiteral("電離箱式サーベイメータ");
    r.Measurer = QStringLiteral("放射線 花子");
    r.MeasureDate = QStringLiteral("04-15-2025");
    r.DoseUnit = QStringLiteral("μSv/h");
    r.BeamDirection = QStringLiteral("上向き");

    // The room's walls 30 cm outside the grid; table, operator's place, cabinet, lead screen and
    // door around the tube.
    plan.setPoint(r.SourceX, r.SourceY, 0, 0);
    r.RoomTop = -60.0f;
    r.RoomLeft = -60.0f;
    r.RoomWidth = float(100.0 * (pointsX - 1) + 120);
    r.RoomHeight = float(100.0 * (pointsY - 1) + 120);
    plan.setBox(r.TableTop, r.TableLeft, r.TableWidth, r.TableHeight, -70, -200, 400, 140);
    plan.setBox(r.EllipseTop, r.EllipseLeft, r.EllipseWidth, r.EllipseHeight, 110, -60, 120, 90);
    plan.setBox(r.Rect1Top, r.Rect1Left, r.Rect1Width, r.Rect1Height, -480, -640, 120, 200);
    plan.setBox(r.Rect2Top, r.Rect2Left, r.Rect2Width, r.Rect2Height, 240, 180, 200, 24);
    plan.setBox(r.Rect3Top, r.Rect3Left, r.Rect3Width, r.Rect3Height, 530, 460, 160, 30);
    plan.setPoint(r.Note1X, r.Note1Y, -180, -130);
    r.Note1Text = QStringLiteral("検査台");
    plan.setPoint(r.Note2X, r.Note2Y, 180, 280);
    r.Note2Text = QStringLiteral("防護衝立");
    plan.setPoint(r.Note3X, r.Note3Y, 480, 470);
    r.Note3Text = QStringLiteral("扉");

    // The canvas scale the grid set-up gives the grid.
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(pointsX - 1, pointsY - 1);
    r.CanvasScaleHeight = float(scale.height);
    r.CanvasScaleWidth = float(scale.width);
    r.CanvasScaleTop = float(scale.top);
    r.CanvasScaleLeft = float(scale.left);
    r.CanvasFontSize = qint16(GridSetupFontSize);
    r.CanvasRatioA = scale.ratioA;
    r.CanvasRatioB = scale.ratioB;

    const double levels[] = { 5000, 2000, 1000, 500, 200, 100 };
    for (int k = 1; k <= SurveyRecord::LevelCount; ++k)
        r.LevelValues[k] = k <= int(std::size(levels)) ? levels[k - 1] : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    int pointsX = SamplePointsX, pointsY = SamplePointsY;
    bool sizeRead = true;
    if (arguments.size() == 3) {
        const QStringList counts = arguments[2].split(QLatin1Char('x'));
        bool xRead = false, yRead = false;
        pointsX = counts.value(0).toInt(&xRead);
        pointsY = counts.value(1).toInt(&yRead);
        sizeRead = counts.size() == 2 && xRead && yRead && pointsX >= 5 && pointsY >= 5
            && pointsX <= SurveyRecord::MaxPoints && pointsY <= SurveyRecord::MaxPoints;
    }
    if (arguments.size() < 2 || arguments.size() > 3 || !sizeRead) {
        std::fputs("usage: make_sample_survey OUTPUT.kvd [NXxNY, 5..25 points each]\n", stderr);
        return 2;
    }
    SurveyRecord &record = Survey();
    fillSurvey(record, pointsX, pointsY);
    const FileResult written = SurveyDataFile::write(record, arguments[1]);
    if (!written) {
        std::fprintf(stderr, "make_sample_survey: %s\n", qPrintable(written.error));
        return 1;
    }
    return 0;
}
