// "比較…" of the map window: the ratio map of the survey shown ÷ another saved survey in a window
// of its own, and the refusal of a survey of another grid.
#include "ComparedSurveys.h"
#include "MapTestSupport.h"

#include "model/SurveyOpening.h"
#include "scene/PageComposer.h"
#include "scene/PagePicture.h"
#include "windows/map/ComparisonWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace {

class ComparisonWindowTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        ComparedSurveys::write(
            QDir::current().filePath(QStringLiteral("with.kvd")), true, QStringLiteral("80"));
        ComparedSurveys::write(
            QDir::current().filePath(QStringLiteral("without.kvd")), false, QStringLiteral("90"));
        ASSERT_TRUE(openSurveyForMap(Survey(), QStringLiteral("with.kvd")).ok());
    }

    void TearDown() override
    {
        if (ComparisonWindow *window = Form5::instance().comparisonWindow())
            window->close();
        MapWindowTest::TearDown();
    }

    // The numbers of the levels on the comparison's map, with the value of each.
    static std::set<std::pair<int, double>> drawnLevels(const ComparisonWindow &window)
    {
        std::set<std::pair<int, double>> levels;
        for (const SceneLevel &level : window.scene().levels)
            levels.insert({ level.stroke.level, level.stroke.value });
        return levels;
    }
};

TEST_F(ComparisonWindowTest, SurveyOfAnotherGridIsRefusedWithTheDifference)
{
    ComparedSurveys::write(
        QDir::current().filePath(QStringLiteral("small.kvd")), false, QStringLiteral("80"), 5, 5);
    dialogs->fileAnswers = { QDir::current().filePath(QStringLiteral("small.kvd")) };
    Form5::instance().findChild<QPushButton *>(QStringLiteral("CompareButton"))->click();
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> {
            QStringLiteral("比較する散乱線分布データの測定点の数が違います (6 × 5 と 5 × 5)") });
    EXPECT_EQ(Form5::instance().comparisonWindow(), nullptr);
}

// The ratio runs from 1 down to 0.135: of the default levels 0.8, 0.5 and 0.2 are drawn (5, 2
// and 1.25 lie above every ratio, 0.1 below the least), then the band below 0.2 as level 7.
// Levels typed into the boxes draw the map again; the page is the comparison's.
TEST_F(ComparisonWindowTest, RatioMapIsDrawnWithTheDefaultAndTheTypedLevels)
{
    dialogs->fileAnswers = { QDir::current().filePath(QStringLiteral("without.kvd")) };
    Form5::instance().CompareButton_Click();
    EXPECT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral("Ｘ線管電圧が違います (80 kV と 90 kV)") });
    ComparisonWindow *window = Form5::instance().comparisonWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->scene().ratio);
    EXPECT_EQ(drawnLevels(*window),
        (std::set<std::pair<int, double>> { { 4, 0.8 }, { 5, 0.5 }, { 6, 0.2 }, { 7, 0 } }));
    EXPECT_EQ(window->comparison().file, QStringLiteral("with.kvd"));
    EXPECT_EQ(window->comparison().otherFile, QStringLiteral("without.kvd"));

    window->setLevelTexts({ QStringLiteral("0.3") });
    window->findChild<QPushButton *>(QStringLiteral("DrawButton"))->click();
    EXPECT_EQ(drawnLevels(*window), (std::set<std::pair<int, double>> { { 1, 0.3 }, { 2, 0 } }));

    PagePicture page(true);
    window->composePrintPage(page);
    EXPECT_EQ(page.followingPages().size(), 1u); // the table of both values and the ratio
}

} // namespace
