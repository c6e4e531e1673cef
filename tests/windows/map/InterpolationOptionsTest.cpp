// The map window's interpolation options: "形状保存補間" runs the engine with the monotone method,
// "補間格子をCSVで保存…" writes the loaded tenfold grid, "交差検証" rings the uncertain points.
#include "MapTestSupport.h"

#include "Controls.h"
#include "model/EngineProgram.h"
#include "scene/CrossCheckRings.h"
#include "ui/Canvas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

const QString Loaded = QStringLiteral(" ***  処理結果を読み込みました  *** ");

// 4 × 2 points, X-major, with a sharp peak at point (2, 0): the spline overshoots beside it.
const std::vector<double> Peaked = { 10, 10, 10, 10, 1000, 10, 10, 10 };

// Starts the engine as "補間計算処理" does and loads its results once they are written.
void runAndLoad(Form5 &form, FakeDialogService &dialogs)
{
    EngineProgram::setFolder(QStringLiteral(KELVO_BIN_DIR));
    form.Command13_Click();
    EngineProgram::setFolder(QString());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
        if (!QFileInfo::exists(QStringLiteral("F2B_100.dat")))
            continue;
        dialogs.messages.clear();
        form.Command14_Click();
        if (dialogs.messageTexts().front() == Loaded)
            return;
    }
    ADD_FAILURE() << "the results were not loaded";
}

// The largest refined value of the tenfold grid over the largest of its cell's corners.
double largestOvershoot(const SurveyRecord &r, int pointsX, int pointsY)
{
    double overshoot = 0;
    for (int i = 0; i <= 10 * (pointsX - 1); ++i)
        for (int j = 0; j <= 10 * (pointsY - 1); ++j) {
            const int p = std::min(i / 10, pointsX - 2), q = std::min(j / 10, pointsY - 2);
            const double corner
                = std::max({ r.DoseGrid(0, 10 * p, 10 * q), r.DoseGrid(0, 10 * p + 10, 10 * q),
                    r.DoseGrid(0, 10 * p, 10 * q + 10), r.DoseGrid(0, 10 * p + 10, 10 * q + 10) });
            overshoot = std::max(overshoot, r.DoseGrid(0, i, j) / corner);
        }
    return overshoot;
}

void writeEngineInput(int pointsX, int pointsY, const std::vector<double> &values)
{
    QFile file(QStringLiteral("B2F.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        QByteArray(" 0") + QByteArray::number(pointsX) + "\r\n 0" + QByteArray::number(pointsY) + "\r\n");
    for (double v : values)
        file.write(QByteArray::number(v, 'f', 3).rightJustified(10, '0') + "\r\n");
}

} // namespace

TEST_F(MapWindowTest, MonotoneChoiceRunsTheEngineWithItAndTheGridIsSavedAsCsv)
{
    Form5 &form = Form5::instance();
    // The window outlives the test: the next ones start with the spline again.
    struct SplineAgain {
        ~SplineAgain() { Form5::instance().chooseMethod(engine::InterpolationMethod::Spline); }
    } splineAgain;
    // A range wide enough that the spline's overshoot is not cut off at the largest value.
    setUpSurvey(4, 2, 1, 100000);
    SurveyRecord &r = Survey();
    r.MeshSpacingCm = 100;
    for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 2; ++q) {
            r.MeasuredDose[p + 1][q + 1] = Peaked[std::size_t(p * 2 + q)];
            r.Measured.points[p][q] = MeasuredPoint(Peaked[std::size_t(p * 2 + q)]);
        }

    // The default: the spline, which overshoots its cells beside the peak.
    writeEngineInput(4, 2, Peaked);
    runAndLoad(form, *dialogs);
    EXPECT_EQ(r.RefinedBy, engine::InterpolationMethod::Spline);
    EXPECT_GT(largestOvershoot(r, 4, 2), 1.05);

    control<QCheckBox>(form, "MonotoneCheck")->click();
    EXPECT_EQ(form.chosenMethod(), engine::InterpolationMethod::Monotone);
    writeEngineInput(4, 2, Peaked);
    runAndLoad(form, *dialogs);
    EXPECT_EQ(r.RefinedBy, engine::InterpolationMethod::Monotone);
    // Within the corners up to the three digits of the result files.
    EXPECT_LE(largestOvershoot(r, 4, 2), 1.005);

    dialogs->messages.clear();
    dialogs->fileAnswers.push_back(workDir.filePath(QStringLiteral("grid.csv")));
    control<QPushButton>(form, "GridCsvButton")->click();
    EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messageTexts().front().toStdString();
    QFile grid(workDir.filePath(QStringLiteral("grid.csv")));
    ASSERT_TRUE(grid.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = grid.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1 + 11 + 1);
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFY\\X,0,10,20,")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("0,10,")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].split(',')[21], QByteArray("1000"));
}

TEST_F(MapWindowTest, CrossCheckRingsThePointFarOffAndSaysWhy)
{
    Form5 &form = Form5::instance();
    setUpSurvey(5, 4, 1, 10000);
    SurveyRecord &r = Survey();
    for (int p = 0; p < 5; ++p)
        for (int q = 0; q < 4; ++q) {
            const double value = std::round(100 * std::exp(0.2 * p - 0.3 * q) * (p == 2 && q == 1 ? 20 : 1));
            r.MeasuredDose[p + 1][q + 1] = value;
            r.Measured.points[p][q] = MeasuredPoint(value);
        }
    const auto rings = [&form] {
        std::vector<QPointF> centres;
        for (const CanvasPrimitive &primitive : control<Canvas>(form, "Picture1")->picture().annotations())
            if (isCrossCheckRing(primitive))
                centres.push_back(primitive.from);
        return centres;
    };

    control<QCheckBox>(form, "CrossCheckCheck")->click();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains(QStringLiteral("X3 Y2")));
    EXPECT_TRUE(dialogs->messages[0].text.contains(
        QStringLiteral("ここは補間が不確かです。近くを追加測定して下さい")));
    const std::vector<QPointF> ringed = rings();
    EXPECT_NE(std::find(ringed.begin(), ringed.end(), QPointF(200, 100)), ringed.end());
    // Only the point and those its row and column predict from it.
    for (const QPointF &centre : ringed)
        EXPECT_TRUE(centre.x() == 200 || centre.y() == 100) << centre.x() << ", " << centre.y();

    control<QCheckBox>(form, "CrossCheckCheck")->click();
    EXPECT_TRUE(rings().empty());
}
