// The window's print is the batch page: a survey with an evaluation, drawn in the map window
// after a history of clicks that used to leave traces on the page (a cleared map, a level drawn
// alone, the recommended levels, fill, "全描画" twice, a point added), gives the same page
// picture as `kelvo --render` of the saved survey with the same options.
#include "Controls.h"
#include "MapLevelControls.h"
#include "MapTestSupport.h"

#include "ui/PrintPageFile.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/map/Form10.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>

#include <algorithm>
#include <cstdlib>

namespace {

const QString Sample = QStringLiteral(KELVO_SAMPLES_DIR "/sample_fluoroscopy_room.kvd");

// 1 h/week puts the three standard lines and one of the user's own inside the sample's range.
DoseEvaluation evaluationWithFourLinesAndTwoPoints()
{
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 1;
    evaluation.lines.push_back({ { 500, LimitPeriod::ThreeMonths }, true });
    evaluation.points.push_back(
        { QStringLiteral("操作者位置"), 600, 300, 1, StandardLimits::ControlledArea });
    evaluation.points.push_back({ QStringLiteral("扉"), 1100, 400, 0.25, StandardLimits::RoomWall });
    return evaluation;
}

// What `kelvo --version` says after the program's name, so that the window's page names the
// same version as the batch page.
QString kelvoVersion()
{
    QProcess kelvo;
    kelvo.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"), { QStringLiteral("--version") });
    if (!kelvo.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(kelvo.readAllStandardOutput()).trimmed().section(QLatin1Char(' '), -1);
}

class PageAgreementTest : public MapWindowTest {
protected:
    void TearDown() override
    {
        Form5::instance().hide();
        QCoreApplication::setApplicationVersion(QString());
        MapWindowTest::TearDown();
    }

    // The engine on the survey's "B2F.dat", then "処理結果読込".
    void computeAndLoad()
    {
        QProcess engine;
        engine.setWorkingDirectory(QDir::currentPath());
        engine.start(QStringLiteral(KELVO_BIN_DIR "/sub_kelvo"), {});
        ASSERT_TRUE(engine.waitForFinished(60000));
        ASSERT_EQ(engine.exitCode(), 0) << engine.readAllStandardError().toStdString();
        Form5::instance().Command14_Click();
        ASSERT_TRUE(Form5::instance().resultsLoaded());
    }
};

TEST_F(PageAgreementTest, TheWindowsPrintAfterAHistoryOfClicksIsTheBatchPage)
{
    QCoreApplication::setApplicationVersion(kelvoVersion());
    const QString opened = workDir.filePath(QStringLiteral("sample_fluoroscopy_room.kvd"));
    ASSERT_TRUE(QFile::copy(Sample, opened));
    ASSERT_EQ(OpenSavedSurvey(opened).step, SurveyOpening::Step::Opened);
    Form5 &form = Form5::instance();
    form.show();
    Survey().Evaluation = evaluationWithFourLinesAndTwoPoints();
    computeAndLoad();

    // The history: clear, one level alone as a curve, the recommended levels as bands, drawn
    // twice, the options switched, a point added on the map.
    form.Command18_Click();
    levelBox(form, 1)->setText(QStringLiteral("1000"));
    form.Command1_Click();
    form.fillRecommendedLevels();
    form.chooseDisplayStyle(MapDisplayStyle::Fill);
    form.Command12_Click();
    form.Command12_Click();
    form.setPageOptions({ false, true, true, true });
    ASSERT_EQ(
        form.addEvaluationPoint(QPointF(300, 700), QStringLiteral("衝立裏")), EvaluationPointOutcome::Placed);

    // Saved under a new name, which the page names.
    const QString saved = workDir.filePath(QStringLiteral("eval_room.kvd"));
    dialogs->fileAnswers = { saved };
    form.Command15_Click();
    ASSERT_TRUE(QFile::exists(saved));

    const QString windowPng = workDir.filePath(QStringLiteral("window.png"));
    const PagePicture &page = Form10::instance().page();
    ASSERT_EQ(PrintPageFile::write(page.picture(), windowPng, PageFileFormat::Png, page.followingPages()),
        QString());

    const QString batchPng = workDir.filePath(QStringLiteral("batch.png"));
    QProcess batch;
    batch.start(QStringLiteral(KELVO_BIN_DIR "/kelvo"),
        { QStringLiteral("--render"), saved, QStringLiteral("--fill"), QStringLiteral("--labels"),
            QStringLiteral("--points"), QStringLiteral("--out"), batchPng });
    ASSERT_TRUE(batch.waitForFinished(120000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();

    const QImage fromWindow(windowPng);
    const QImage fromBatch(batchPng);
    ASSERT_FALSE(fromWindow.isNull());
    ASSERT_EQ(fromWindow.size(), fromBatch.size());
    // The same page; the two processes' text rasteriser may shade a few edge pixels of the halo
    // texts a little differently (anti-aliasing), never more than a fifth of a channel.
    constexpr int AntiAliasing = 51;
    int shaded = 0;
    int differing = 0;
    for (int y = 0; y < fromWindow.height(); ++y)
        for (int x = 0; x < fromWindow.width(); ++x) {
            const QColor a = fromWindow.pixelColor(x, y);
            const QColor b = fromBatch.pixelColor(x, y);
            const int difference = std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                std::abs(a.blue() - b.blue()) });
            shaded += difference > 0 ? 1 : 0;
            differing += difference > AntiAliasing ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_LT(shaded, fromWindow.width() * fromWindow.height() / 200);
}

} // namespace
