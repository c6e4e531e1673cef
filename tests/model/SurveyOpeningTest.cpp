// Opening a saved survey for the map without any window: what the record, the work folder and the
// outcome hold afterwards.
#include "FileTestSupport.h"

#include "model/SurveyOpening.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using namespace filetest;

// The test runs in an empty work folder of its own, as openSurveyForMap writes "B2F.dat" and
// deletes the results in the current directory.
class SurveyOpeningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        writeBytes(QStringLiteral("old.bnp"), shiftJisLines(bnpSurveyLines));
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<SurveyRecord> survey = freshRecord();
};

TEST_F(SurveyOpeningTest, ABnpFileGetsTheCanvasOfItsGridAndTheEngineItsInput)
{
    writeBytes(QStringLiteral("F2B_10.dat"), "an earlier survey's result\r\n");
    survey->Window.EditTool = 0;

    const SurveyOpening opening = openSurveyForMap(*survey, QStringLiteral("old.bnp"));
    ASSERT_TRUE(opening.ok()) << opening.reason.toStdString();

    // The scale of a grid set-up for 4 × 3 mesh intervals, in the record and in the outcome.
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(4, 3);
    ASSERT_TRUE(opening.computedCanvas);
    EXPECT_EQ(opening.computedCanvas->scale.left, scale.left);
    EXPECT_EQ(opening.computedCanvas->scale.height, scale.height);
    EXPECT_EQ(opening.computedCanvas->fontSize, 14);
    EXPECT_EQ(survey->CanvasScaleLeft, SurveyValue(float(scale.left)));
    EXPECT_EQ(survey->CanvasScaleHeight, SurveyValue(float(scale.height)));
    EXPECT_EQ(survey->CanvasRatioA.toDouble(), scale.ratioA);
    EXPECT_EQ(survey->CanvasFontSize, SurveyValue(14.0));
    EXPECT_EQ(survey->PointCountX.toDouble(), 5);
    EXPECT_EQ(survey->PointCountY.toDouble(), 4);
    EXPECT_EQ(survey->Window.SelectedFileStem, QStringLiteral("old"));
    EXPECT_EQ(survey->Window.EditTool.toInt(), -1);

    EXPECT_TRUE(fileBytes(QStringLiteral("B2F.dat")).startsWith("005\r\n004\r\n"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("F2B_10.dat")));
}

TEST_F(SurveyOpeningTest, FailuresNameTheirStepAndKeepWhatABnpFileGave)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("B2F.dat"))); // a folder cannot be written as a file
    const SurveyOpening unwritable = openSurveyForMap(*survey, QStringLiteral("old.bnp"));
    EXPECT_EQ(unwritable.step, SurveyOpening::Step::WorkFileNotWritten);
    EXPECT_FALSE(unwritable.reason.isEmpty());
    // The survey was read: the input canvas must still take its scale.
    EXPECT_TRUE(unwritable.computedCanvas);

    writeBytes(QStringLiteral("notes.txt"), "4\r\n3\r\n");
    const SurveyOpening wrongKind = openSurveyForMap(*survey, QStringLiteral("notes.txt"));
    EXPECT_EQ(wrongKind.step, SurveyOpening::Step::NotRead);
    EXPECT_EQ(wrongKind.reason, QStringLiteral("拡張子が kvd でも bnp でもありません。"));
    EXPECT_FALSE(wrongKind.computedCanvas);
}

} // namespace
