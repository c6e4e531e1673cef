// The "線量評価" panel on its own: what it shows for a survey's unit, and each edit changing the
// evaluation and emitting it once.
#include "Controls.h"

#include "windows/map/EvaluationPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

DoseEvaluation withTwoPoints()
{
    DoseEvaluation evaluation;
    evaluation.workloadPerWeek = 10;
    evaluation.points.push_back({ QStringLiteral("操作者位置"), 50, 50, 1, StandardLimits::ControlledArea });
    evaluation.points.push_back({ QStringLiteral("扉"), 200, 0, 0.5, StandardLimits::ControlledArea });
    return evaluation;
}

class EvaluationPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The panel is shown before any edit, and the first test checks that showing emits
        // nothing, so each test starts with an empty spy.
        panel.showEvaluation(withTwoPoints(), QStringLiteral("μSv/h"));
        panel.show();
    }
    // The evaluation of the last change, after exactly one.
    DoseEvaluation emittedOnce()
    {
        // This is EXPECT rather than ASSERT, so a wrong count is reported and the test goes on.
        // The empty case falls back to a default DoseEvaluation instead of reading last() from an
        // empty list.
        EXPECT_EQ(spy.count(), 1);
        const DoseEvaluation last
            = spy.isEmpty() ? DoseEvaluation() : spy.last().at(0).value<DoseEvaluation>();
        // Clearing means the next call counts only emissions made after this one, so a test can
        // chain edits and check each one emitted exactly once.
        spy.clear();
        return last;
    }

    EvaluationPanel panel;
    // The spy is declared after the panel and members are built in declaration order, so it
    // connects to a panel that already exists.
    QSignalSpy spy { &panel, &EvaluationPanel::evaluationChanged };
};

TEST_F(EvaluationPanelTest, ShowsTheWorkloadOfTheSurveysUnitWithoutEmitting)
{
    auto *workload = control<QDoubleSpinBox>(panel, "workload");
    EXPECT_EQ(workload->value(), 10);
    EXPECT_EQ(workload->suffix(), QStringLiteral(" 時間/週"));
    // 168 is the number of hours in a week, the most a per-week workload in hours can reach.
    EXPECT_EQ(workload->maximum(), 168);
    // With a μSv/h unit the gyToSv conversion box stays disabled. Switching to μGy below enables
    // it and turns the workload suffix from hours to exposures per week.
    EXPECT_FALSE(control<QDoubleSpinBox>(panel, "gyToSv")->isEnabled());
    EXPECT_EQ(
        control<QListWidget>(panel, "lines")->item(0)->text(), QStringLiteral("管理区域境界 1.3 mSv/3月"));
    EXPECT_EQ(control<QTableWidget>(panel, "points")->item(1, 0)->text(), QStringLiteral("扉"));

    // An empty optional resets the panel to a default DoseEvaluation, and this emits nothing
    // either.
    panel.showEvaluation(std::nullopt, QStringLiteral("μGy"));
    EXPECT_EQ(workload->suffix(), QStringLiteral(" 回/週"));
    EXPECT_TRUE(control<QDoubleSpinBox>(panel, "gyToSv")->isEnabled());
    EXPECT_EQ(panel.evaluation(), DoseEvaluation());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(EvaluationPanelTest, TypedWorkloadAndSwitchedLineChangeTheEvaluation)
{
    auto *workload = control<QDoubleSpinBox>(panel, "workload");
    // Selecting all first makes the typed "20" replace the shown 10 instead of being appended to
    // it.
    workload->selectAll();
    QTest::keyClicks(workload, QStringLiteral("20"));
    EXPECT_EQ(spy.count(), 0); // nothing while typing
    // Only Return commits the typed value, so the single emission carries 20.
    QTest::keyClick(workload, Qt::Key_Return);
    EXPECT_EQ(emittedOnce().workloadPerWeek, 20);

    // Unchecking a line's item emits once, hiding only that line and leaving the others as they
    // were.
    control<QListWidget>(panel, "lines")->item(1)->setCheckState(Qt::Unchecked);
    const DoseEvaluation switched = emittedOnce();
    EXPECT_FALSE(switched.lines[1].shown);
    EXPECT_TRUE(switched.lines[0].shown);
}

TEST_F(EvaluationPanelTest, OwnLimitIsAddedOnceAndOnlyItCanBeRemoved)
{
    auto *lines = control<QListWidget>(panel, "lines");
    auto *removeLine = control<QPushButton>(panel, "removeLine");
    // The own limit is entered in mSv and stored in μSv over three months, so 0.5 becomes
    // DoseLimit {500, ThreeMonths}. It is appended after the three standard lines as item 3.
    control<QDoubleSpinBox>(panel, "ownLimit")->setValue(0.5);
    QTest::mouseClick(control<QPushButton>(panel, "addLine"), Qt::LeftButton);
    const DoseEvaluation added = emittedOnce();
    ASSERT_EQ(added.lines.size(), 4u);
    EXPECT_EQ(added.lines[3].limit, (DoseLimit { 500, LimitPeriod::ThreeMonths }));
    EXPECT_EQ(lines->item(3)->text(), QStringLiteral("設定限度 500 μSv/3月"));

    // 1.3 mSv per three months is the standard line, switched back on rather than doubled.
    lines->item(0)->setCheckState(Qt::Unchecked);
    spy.clear();
    control<QDoubleSpinBox>(panel, "ownLimit")->setValue(1.3);
    QTest::mouseClick(control<QPushButton>(panel, "addLine"), Qt::LeftButton);
    const DoseEvaluation again = emittedOnce();
    EXPECT_EQ(again.lines.size(), 4u);
    EXPECT_TRUE(again.lines[0].shown);

    lines->setCurrentRow(0);
    EXPECT_FALSE(removeLine->isEnabled());
    lines->setCurrentRow(3);
    ASSERT_TRUE(removeLine->isEnabled());
    QTest::mouseClick(removeLine, Qt::LeftButton);
    EXPECT_EQ(emittedOnce().lines, DoseEvaluation::standardLines());
}

TEST_F(EvaluationPanelTest, PointsAreRenamedGivenAnOccupancyAndDeleted)
{
    auto *points = control<QTableWidget>(panel, "points");
    // Full-width digits are accepted and parsed, here to 0.25, and the cell text is then rewritten
    // in ASCII as "0.25".
    points->item(1, 1)->setText(QStringLiteral("０．２５")); // full-width, as an input method leaves it
    EXPECT_EQ(emittedOnce().points[1].occupancy, 0.25);

    // An occupancy above 1, below 0 or not a number is refused: the cell goes back to its previous
    // text and nothing is emitted.
    for (const char *refused : { "2", "-0.1", "abc" }) {
        points->item(1, 1)->setText(QString::fromLatin1(refused));
        EXPECT_EQ(points->item(1, 1)->text(), QStringLiteral("0.25")) << refused;
    }
    points->item(0, 0)->setText(QStringLiteral("  "));
    EXPECT_EQ(points->item(0, 0)->text(), QStringLiteral("操作者位置"));
    EXPECT_EQ(spy.count(), 0);

    points->item(0, 0)->setText(QStringLiteral("廊下"));
    EXPECT_EQ(emittedOnce().points[0].name, QStringLiteral("廊下"));

    // The limit is chosen among the lines' limits.
    auto *limit = control<QComboBox>(panel, "pointLimit1");
    EXPECT_EQ(limit->currentText(), QStringLiteral("1.3 mSv/3月"));
    ASSERT_EQ(limit->count(), 3);
    limit->setCurrentIndex(2);
    EXPECT_EQ(emittedOnce().points[1].limit, StandardLimits::RoomWall);

    // removePoint deletes the current row, so afterwards the door point moves up to row 0.
    points->setCurrentCell(0, 0);
    QTest::mouseClick(control<QPushButton>(panel, "removePoint"), Qt::LeftButton);
    const DoseEvaluation removed = emittedOnce();
    ASSERT_EQ(removed.points.size(), 1u);
    EXPECT_EQ(removed.points[0].name, QStringLiteral("扉"));

    // Delete on the table does the same.
    points->setCurrentCell(0, 0);
    QTest::keyClick(points, Qt::Key_Delete);
    EXPECT_TRUE(emittedOnce().points.empty());
}

TEST_F(EvaluationPanelTest, FiguresAndReportAreShownAndCleared)
{
    // Fields are name, rate, dose, limit text, verdict text and verdict. Columns 3 and 5 of the
    // table show the rate and the verdict text.
    PointRow exceeding { QStringLiteral("操作者位置"), QStringLiteral("5.50 μSv/h"),
        QStringLiteral("1.43 mSv"), QStringLiteral("1.3 mSv/3月"), QStringLiteral("超過"), Verdict::Exceeds };
    panel.showFigures({ exceeding });
    auto *points = control<QTableWidget>(panel, "points");
    EXPECT_EQ(points->item(0, 3)->text(), QStringLiteral("5.50 μSv/h"));
    EXPECT_EQ(points->item(0, 5)->text(), QStringLiteral("超過"));
    EXPECT_EQ(points->item(1, 3)->text(), QString()); // no figures for the second point
    // Figure cells are read-only, unlike the name and occupancy cells the previous test edits.
    EXPECT_FALSE(points->item(0, 3)->flags() & Qt::ItemIsEditable);

    auto *report = control<QLabel>(panel, "report");
    panel.showReport({ QStringLiteral("a"), QStringLiteral("b") });
    EXPECT_FALSE(report->isHidden());
    EXPECT_EQ(report->text(), QStringLiteral("a\nb"));
    // Empty figures blank the figure columns and an empty report hides the label. Neither changes
    // the evaluation, so nothing is emitted.
    panel.showFigures({});
    panel.showReport({});
    EXPECT_EQ(points->item(0, 3)->text(), QString());
    EXPECT_TRUE(report->isHidden());
    EXPECT_EQ(spy.count(), 0);
}

// A click aimed at a button lands on it whatever the report says: the report keeps its room.
TEST_F(EvaluationPanelTest, TheButtonsStayWhereTheyAreWhenTheReportChanges)
{
    // A fixed size makes the layout the same for both reports. places() processes pending events
    // so that layout has settled before the button positions are read relative to the panel.
    panel.resize(500, 640);
    auto *addPoint = control<QPushButton>(panel, "addPoint");
    auto *removePoint = control<QPushButton>(panel, "removePoint");
    const auto places = [&] {
        QCoreApplication::processEvents();
        return std::make_pair(addPoint->mapTo(&panel, QPoint()), removePoint->mapTo(&panel, QPoint()));
    };
    const auto quiet = places();
    // A six-line report and then a one-line report must both leave the buttons where they were
    // with no report.
    panel.showReport({ QStringLiteral("敷地境界・居住区域 250 μSv/3月 (0.962 μSv/h) は測定範囲外です"),
        QStringLiteral("診療室画壁外側 1 mSv/週 (50.0 μSv/h) は測定範囲外です"),
        QStringLiteral("処理結果を読み込むと、境界線と評価点の値が表示されます"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6") });
    EXPECT_EQ(places(), quiet);
    panel.showReport({ QStringLiteral("一行") });
    EXPECT_EQ(places(), quiet);
}

} // namespace
