// The evaluation in the map window: points placed by a click, refused outside the surveyed area,
// dragged and deleted; their figures and verdicts in the panel; the boundary line where hand
// computation puts it on both canvases, the lines outside the range reported; the evaluation
// saved with the survey and shown again when the file is opened.
#include "Controls.h"
#include "MapTestSupport.h"

#include "scene/EvaluationDrawing.h"
#include "ui/Canvas.h"
#include "ui/WindowScale.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/input/ResetSurvey.h"
#include "windows/map/EvaluationPanel.h"
#include "windows/map/EvaluationWindowPlacement.h"
#include "windows/map/Form10.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Column indices of the panel's "points" table, read through cell(); the name is in column 0.
constexpr int ValueColumn = 3;
constexpr int DoseColumn = 4;
constexpr int VerdictColumn = 5;
// The spaces at both ends are part of the text, and the warning must match it exactly.
const QString OutsideMessage = QStringLiteral(" 評価点は測定範囲（測定点で囲まれた範囲）の中に置いて下さい ");

// 3 × 3 points, X-major: 1, 5.5 and 10 μSv/h in the columns x = 0, 100, 200.
const std::vector<double> Measured = { 1, 1, 1, 5.5, 5.5, 5.5, 10, 10, 10 };

// Each test starts on a 3 × 3 survey whose values rise along X only, shown in the map window with
// no evaluation and no earlier messages.
class EvaluationMapTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(3, 3, 1, 10);
        SurveyRecord &r = Survey();
        // Without this, an evaluation left by an earlier test would remain, and the refusal test
        // could not expect Evaluation to be empty.
        r.Evaluation.reset();
        // MeasuredDose is indexed from 1, p along X and q along Y; for example p = 1, q = 0 sets
        // [2][1] to Measured[3] = 5.5.
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                r.MeasuredDose[p + 1][q + 1] = Measured[std::size_t(3 * p + q)];
        // The engine gets the same X-major values, so the drawn map and the values read at points
        // agree with MeasuredDose.
        runEngine(3, 3, Measured);
        form.showSurvey(r, MapShowOptions::afterInputCompletion());
        form.show();
        form.Command14_Click();
        // Messages from the setup are dropped, so tests can count only their own, as the refusal
        // test's single message.
        dialogs->messages.clear();
    }
    void TearDown() override
    {
        // The map window is hidden before the base teardown, which also closes any evaluation
        // window that goes with it.
        form.hide();
        MapWindowTest::TearDown();
    }

    // These helpers find controls by object name, and cell() assumes the table item exists.
    Canvas &map() const { return *control<Canvas>(form, "Picture1"); }
    EvaluationPanel &panel() const { return *control<EvaluationPanel>(form, "evaluationPanel"); }
    QTableWidget &table() const { return *control<QTableWidget>(panel(), "points"); }
    QString cell(int row, int column) const { return table().item(row, column)->text(); }

    // The widget pixel whose user position is nearest to `user`.
    QPoint widgetPoint(QPointF user) const
    {
        // The mapping from widget to user coordinates is taken as linear on each axis. The user
        // step per pixel comes from pixels (1, 0) and (0, 1), and it may be negative. For example,
        // origin x −10 and 0.5 per pixel put user x 100 at pixel 220.
        const QPointF origin = map().widgetToUser(QPointF(0, 0));
        const double perX = map().widgetToUser(QPointF(1, 0)).x() - origin.x();
        const double perY = map().widgetToUser(QPointF(0, 1)).y() - origin.y();
        return QPoint(int(std::lround((user.x() - origin.x()) / perX)),
            int(std::lround((user.y() - origin.y()) / perY)));
    }

    // Setting the spin box alone makes the panel work again: doses, verdicts and boundary lines
    // follow it, as the threshold test shows.
    void setWorkload(double hours) const { control<QDoubleSpinBox>(panel(), "workload")->setValue(hours); }

    // "評価点の追加", then a click on the map at `user`, named `name` in the input box.
    void clickNewPoint(QPointF user, const QString &name) const
    {
        // The name is queued before the click, because the input dialog opened by the map click
        // answers from this queue; an empty QString stands for a cancelled dialog.
        dialogs->inputAnswers.push_back(name);
        // The checkable "addPoint" button arms one placement, and it is unchecked again once a
        // point is placed.
        control<QPushButton>(panel(), "addPoint")->click();
        QTest::mouseClick(&map(), Qt::LeftButton, {}, widgetPoint(user));
    }

    std::vector<const CanvasPrimitive *> boundaryDashes(const CanvasPicture &canvas) const
    {
        // Only polylines flagged as boundary lines are collected, so any other primitive of a
        // boundary line is not counted.
        std::vector<const CanvasPrimitive *> found;
        for (const CanvasPrimitive &p : canvas.annotations())
            if (isBoundaryLinePrimitive(p) && p.kind == CanvasPrimitiveKind::Polyline)
                found.push_back(&p);
        return found;
    }

    // The map window is a single shared instance, so state set in one test stays for the next
    // unless it is undone.
    Form5 &form = Form5::instance();
};

TEST_F(EvaluationMapTest, AClickAtAMeasuredPointPlacesANamedPointThatReadsItsMeasuredValue)
{
    setWorkload(20);
    // MapSaved is set to 1 first, so the check below shows that placing a point marks the survey
    // as unsaved.
    Survey().Window.MapSaved = 1;
    clickNewPoint({ 100, 100 }, QStringLiteral("操作者位置"));

    // The click asked for exactly one name, with the name given as the proposal.
    ASSERT_EQ(dialogs->inputs.size(), 1u);
    EXPECT_EQ(dialogs->inputs[0].proposed, QStringLiteral("操作者位置"));
    ASSERT_TRUE(Survey().Evaluation);
    ASSERT_EQ(Survey().Evaluation->points.size(), 1u);
    const EvaluationPoint &point = Survey().Evaluation->points[0];
    EXPECT_EQ(point.name, QStringLiteral("操作者位置"));
    // Exact equality holds because a point dropped near a measured point snaps onto it; pixel
    // rounding alone would leave it slightly off.
    EXPECT_EQ(QPointF(point.x, point.y), QPointF(100, 100)); // on the measured point, not a pixel beside
    // 5.5 μSv/h × 20 h × 13 weeks = 1430 μSv, above 1.3 mSv.
    EXPECT_EQ(cell(0, ValueColumn), QStringLiteral("5.50 μSv/h"));
    EXPECT_EQ(cell(0, DoseColumn), QStringLiteral("1.43 mSv/3月"));
    EXPECT_EQ(cell(0, VerdictColumn), QStringLiteral("超過"));
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);
    // The placement mode ends after one point, so each further point needs the button again.
    EXPECT_FALSE(control<QPushButton>(panel(), "addPoint")->isChecked());

    // The next proposal is the next usual name; a cancelled name places nothing.
    clickNewPoint({ 150, 50 }, QString());
    // The second proposal differs from the first, although the first point's name was typed rather
    // than accepted.
    EXPECT_EQ(dialogs->inputs[1].proposed, QStringLiteral("扉"));
    EXPECT_EQ(Survey().Evaluation->points.size(), 1u);
}

// x = 250 lies beyond the last column at x = 200, and y = −1 lies below the first row, so both are
// outside the measured points.
TEST_F(EvaluationMapTest, APointOutsideTheSurveyedAreaIsRefusedWithTheMessage)
{
    clickNewPoint({ 250, 100 }, QStringLiteral("廊下"));

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, OutsideMessage);
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    // The refusal comes before any name is asked, and no evaluation is created for it.
    EXPECT_TRUE(dialogs->inputs.empty());
    EXPECT_FALSE(Survey().Evaluation);
    EXPECT_EQ(form.addEvaluationPoint({ 100, -1 }, QStringLiteral("廊下")),
        EvaluationPointOutcome::OutsideSurveyedArea);
}

TEST_F(EvaluationMapTest, DraggingMovesThePointAndDeleteRemovesIt)
{
    setWorkload(20);
    ASSERT_EQ(form.addEvaluationPoint({ 100, 100 }, QStringLiteral("扉")), EvaluationPointOutcome::Placed);
    Survey().Window.MapSaved = 1;

    // The press is two user units off the point's centre and still grabs the point.
    const QPoint from = widgetPoint({ 102, 98 }); // taken a little beside its centre
    const QPoint to = widgetPoint({ 160, 40 });
    QTest::mousePress(&map(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), map().mapToGlobal(QPointF(to)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&map(), &move);
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, to);

    // The point moves by the drag's offset in user units, measured between the rounded pixels. It
    // keeps its offset from the cursor instead of jumping to (160, 40), and nothing snaps it
    // there.
    const QPointF moved
        = QPointF(100, 100) + map().widgetToUser(QPointF(to)) - map().widgetToUser(QPointF(from));
    const EvaluationPoint &point = Survey().Evaluation->points[0];
    EXPECT_NEAR(point.x, moved.x(), 1e-9);
    EXPECT_NEAR(point.y, moved.y(), 1e-9);
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);
    EXPECT_NE(cell(0, ValueColumn), QStringLiteral("5.50 μSv/h")); // read again where it now is

    // Chosen by a click on its marker, then Delete.
    QTest::mouseClick(&map(), Qt::LeftButton, {}, to);
    // The click on the marker chose the point, and Delete removes it from both the evaluation and
    // the table.
    QTest::keyClick(&map(), Qt::Key_Delete);
    EXPECT_TRUE(Survey().Evaluation->points.empty());
    EXPECT_EQ(table().rowCount(), 0);
}

TEST_F(EvaluationMapTest, TheVerdictFlipsWhenTheWorkloadCrossesTheThreshold)
{
    // 5.5 μSv/h reaches 1.3 mSv in three months at 1300 / (5.5 × 13) = 18.2 h a week.
    setWorkload(18);
    form.addEvaluationPoint({ 100, 100 }, QStringLiteral("操作者位置"));
    // 5.5 × 18 × 13 = 1287 μSv is shown as 1.29 mSv, below 1.3 mSv.
    EXPECT_EQ(cell(0, DoseColumn), QStringLiteral("1.29 mSv/3月"));
    EXPECT_EQ(cell(0, VerdictColumn), QStringLiteral("以下"));
    Survey().Window.MapSaved = 1;
    setWorkload(18.5);
    // 5.5 × 18.5 × 13 = 1322.75 μSv is shown as 1.32 mSv, now above the limit; a change of
    // workload alone also clears MapSaved.
    EXPECT_EQ(cell(0, DoseColumn), QStringLiteral("1.32 mSv/3月"));
    EXPECT_EQ(cell(0, VerdictColumn), QStringLiteral("超過"));
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);
}

TEST_F(EvaluationMapTest, TheControlledAreaLineLiesWhereHandComputationPutsItAndTheOthersAreReported)
{
    setWorkload(20);
    // Three points along X make the engine's not-a-knot spline of ln(value) the parabola through
    // (0, ln 1), (1, ln 5.5), (2, ln 10) in mesh units: q(t) = −0.55345 t² + 2.25815 t. The line
    // of 1300 / (20 × 13) = 5.0 μSv/h lies where q(t) = ln 5: t = 0.9203, x = 92.0.
    const CanvasPicture &mapPicture = map().picture();
    const CanvasPicture &pagePicture = Form10::instance().page().picture();
    // The boundary line must lie at the same place on the map canvas and on the printed page,
    // Form10's page.
    for (const CanvasPicture *canvas : { &mapPicture, &pagePicture }) {
        const auto dashes = boundaryDashes(*canvas);
        ASSERT_FALSE(dashes.empty());
        for (const CanvasPrimitive *dash : dashes)
            for (const QPointF &at : dash->detail->rings.front())
                EXPECT_NEAR(at.x(), 92.0, 0.3);
    }
    // 250 μSv/3月 is reached at 0.962 μSv/h, below the smallest value; 1 mSv/週 at 50 μSv/h.
    const QString report = control<QLabel>(panel(), "report")->text();
    // Both other lines are reported as outside the measured range: 0.962 μSv/h lies below the
    // least value of 1, and 50 μSv/h lies above the greatest value of 10.
    EXPECT_EQ(report,
        QStringLiteral("敷地境界・居住区域 250 μSv/3月 (0.962 μSv/h) は測定範囲外です\n"
                       "診療室画壁外側 1 mSv/週 (50.0 μSv/h) は測定範囲外です"));

    // Switched off, the line goes.
    panel().findChild<QListWidget *>(QStringLiteral("lines"))->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(boundaryDashes(map().picture()).empty());
}

TEST_F(EvaluationMapTest, ASavedSurveyWithAnEvaluationReopensWithIt)
{
    setWorkload(20);
    form.addEvaluationPoint({ 50, 150 }, QStringLiteral("扉"));
    const DoseEvaluation saved = *Survey().Evaluation;
    // The save dialog answers with this path from the queue.
    dialogs->fileAnswers.push_back(QDir::current().filePath(QStringLiteral("評価.kvd")));
    form.Command15_Click();
    // Saving marks the map as saved.
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 1);

    // The evaluation is cleared and the survey shown again, so the empty table proves that what
    // follows comes from the file, not from what was left in memory.
    Survey().Evaluation.reset();
    form.showSurvey(Survey(), MapShowOptions::afterInputCompletion());
    EXPECT_EQ(table().rowCount(), 0);

    ASSERT_TRUE(OpenSavedSurvey(QDir::current().filePath(QStringLiteral("評価.kvd"))));
    ASSERT_TRUE(Survey().Evaluation);
    EXPECT_EQ(*Survey().Evaluation, saved);
    // The reopened file restores the panel too, its points and its workload, not just the survey
    // record.
    EXPECT_EQ(panel().evaluation(), saved);
    EXPECT_EQ(cell(0, 0), QStringLiteral("扉"));
    EXPECT_EQ(control<QDoubleSpinBox>(panel(), "workload")->value(), 20);
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 1);
}

TEST_F(EvaluationMapTest, AResetDropsTheEvaluationWithTheGrid)
{
    form.addEvaluationPoint({ 50, 150 }, QStringLiteral("扉"));
    // A reset of the survey removes the evaluation with the grid.
    ResetSurvey();
    EXPECT_FALSE(Survey().Evaluation);
}

} // namespace

namespace {

TEST_F(EvaluationMapTest, TheEvaluationWindowOpensFromItsButtonAndGoesWithTheMapWindow)
{
    QWidget &window = *control<QWidget>(form, "EvaluationWindow");
    // The evaluation window exists from the start, hidden, and opens only from its button. Hiding
    // the map window hides it too.
    EXPECT_FALSE(window.isVisible());
    control<QPushButton>(form, "EvaluationButton")->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("線量評価"));
    form.hide();
    EXPECT_FALSE(window.isVisible());
}

} // namespace

namespace {

// The map options and "散乱線分布クリア" take annotations off the map; the evaluation comes back.
TEST_F(EvaluationMapTest, TheEvaluationStaysThroughTheMapOptionsAndClearing)
{
    setWorkload(20);
    form.addEvaluationPoint({ 50, 150 }, QStringLiteral("扉"));
    // Evaluation point markers are counted on the map's annotations, the ones the options and the
    // clearing take away.
    const auto pointsOn = [this] {
        return std::count_if(
            map().annotations().begin(), map().annotations().end(), isEvaluationPointPrimitive);
    };
    const auto drawn = pointsOn();
    ASSERT_GT(drawn, 0);
    const auto lines = boundaryDashes(map().picture()).size();

    control<QCheckBox>(form, "PointsCheck")->click();
    control<QCheckBox>(form, "LabelsCheck")->click();
    EXPECT_EQ(pointsOn(), drawn);
    EXPECT_EQ(boundaryDashes(map().picture()).size(), lines);
    // The clearing command must leave the evaluation's markers and lines in place, as the map
    // options did.
    form.Command18_Click();
    EXPECT_EQ(pointsOn(), drawn);
    EXPECT_EQ(boundaryDashes(map().picture()).size(), lines);

    // The remembered options as they were for the tests that follow.
    control<QCheckBox>(form, "PointsCheck")->click();
    // The second clicks put both checkboxes back, because the shared window remembers them for
    // later tests.
    control<QCheckBox>(form, "LabelsCheck")->click();
}

} // namespace

namespace {

// The evaluation window's frame as it opens (the panel's 500 × 640 and the usual frame).
const QSize EvaluationFrame(500 + WindowFrameWidth, 640 + WindowFrameHeight);

// The map window's frame as it opens, centred, on a screen of available area `available`.
QRect openedMapWindow(const QRect &available)
{
    // The map window's design size is scaled to fit the available area, then the frame is added,
    // as the window opens.
    const QSize design(1241, 761);
    const double scale = fitWindowScale(available.size(), design);
    QRect frame(QPoint(),
        QSize(int(std::lround(design.width() * scale)) + WindowFrameWidth,
            int(std::lround(design.height() * scale)) + WindowFrameHeight));
    frame.moveCenter(available.center());
    return frame;
}

TEST(EvaluationWindowPlacementTest, BesideTheMapWindowWhereTheScreenHasRoomElseDocked)
{
    const struct {
        const char *name;
        QRect available;
        bool docked;
    } cases[] = {
        { "1280 x 720", QRect(0, 0, 1280, 720), true },
        { "1366 x 768, task bar below", QRect(0, 0, 1366, 728), true },
        { "1920 x 1080: the map window moves over", QRect(0, 0, 1920, 1040), false },
        { "2560 x 1440: right of it", QRect(0, 0, 2560, 1400), false },
        { "second screen on the left", QRect(-1920, 0, 1920, 1080), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QRect map = openedMapWindow(c.available);
        const EvaluationWindowPlacement placement = placeEvaluationWindow(c.available, map, EvaluationFrame);
        EXPECT_EQ(placement.docked, c.docked);
        // The map window may be moved, but its size never changes.
        EXPECT_EQ(placement.mapWindow.size(), map.size());
        // Docked cases open no separate window, so only the undocked ones have two frames to
        // check.
        if (c.docked)
            continue;
        EXPECT_FALSE(placement.evaluationWindow.intersects(placement.mapWindow));
        EXPECT_TRUE(c.available.contains(placement.evaluationWindow));
        EXPECT_TRUE(c.available.contains(placement.mapWindow));
    }
    // A map window the user moved to the right edge: the panel opens on its left.
    const QRect wide(0, 0, 2560, 1400);
    // QRect::right() is left + width − 1, so this shift puts the map window's right() at 2559,
    // flush with the screen's edge.
    const QRect atRight = openedMapWindow(wide).translated(2560 - openedMapWindow(wide).right() - 1, 0);
    const EvaluationWindowPlacement left = placeEvaluationWindow(wide, atRight, EvaluationFrame);
    EXPECT_EQ(left.mapWindow, atRight);
    // The evaluation window ends one pixel left of the map window, touching it without overlap.
    EXPECT_EQ(left.evaluationWindow.right(), atRight.left() - 1);
}

// The controls and the map of the map window that the evaluation must not cover.
std::vector<QWidget *> layoutControls(QWidget &form)
{
    std::vector<QWidget *> controls;
    // Only direct children that carry the "kelvoTwipsGeometry" property and are visible count as
    // controls of the layout.
    for (QWidget *child : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property("kelvoTwipsGeometry").isValid() && child->isVisible())
            controls.push_back(child);
    return controls;
}

TEST_F(EvaluationMapTest, OnASmallScreenThePanelIsDockedBesideTheLayoutAndCoversNothing)
{
    // The opened size is kept so the shared window can be restored for later tests.
    const QSize opened = form.size();
    for (const QRect &available : { QRect(0, 0, 1280, 720), QRect(0, 0, 1366, 728) }) {
        SCOPED_TRACE(available.width());
        // The client area is set to what the window would open with on that screen, the frame
        // taken off.
        form.resize(openedMapWindow(available).size() - QSize(WindowFrameWidth, WindowFrameHeight));
        const QSize before = form.size();
        for (int opening = 0; opening < 2; ++opening) { // and on reopening
            form.openEvaluation(available);
            // Events are processed so the dock and layout reach their final geometry before it is
            // measured.
            QCoreApplication::processEvents();
            auto *dock = control<QWidget>(form, "EvaluationDock");
            ASSERT_TRUE(dock->isVisible());
            EXPECT_FALSE(control<QWidget>(form, "EvaluationWindow")->isVisible());
            EXPECT_TRUE(dock->isAncestorOf(&panel()));
            EXPECT_LE(form.frameGeometry().width(), available.width());
            EXPECT_GE(dock->width(), 360);
            const std::vector<QWidget *> controls = layoutControls(form);
            // With more than 20 controls, the check for overlap cannot pass with an empty list.
            ASSERT_GT(controls.size(), 20u);
            for (QWidget *covered : controls)
                EXPECT_FALSE(covered->geometry().intersects(dock->geometry()))
                    << covered->objectName().toStdString();
            EXPECT_TRUE(form.rect().contains(control<QPushButton>(form, "Command14")->geometry()));
            EXPECT_TRUE(form.rect().contains(map().geometry()));

            control<QPushButton>(form, "EvaluationDockClose")->click();
            EXPECT_FALSE(dock->isVisible());
            // Closing the dock brings the window back to its size before docking, so the second
            // opening starts from the same state.
            EXPECT_EQ(form.size(), before);
        }
    }
    form.resize(opened);
}

TEST_F(EvaluationMapTest, OnALargeScreenTheEvaluationWindowOpensBesideTheMapWindow)
{
    const QRect available(0, 0, 1920, 1040);
    // The map window is placed where it would open on this screen, so the evaluation window must
    // find room beside it.
    form.move(openedMapWindow(available).topLeft());
    for (int opening = 0; opening < 2; ++opening) {
        control<QPushButton>(form, "EvaluationButton")->click();
        form.openEvaluation(available);
        auto *window = control<QWidget>(form, "EvaluationWindow");
        ASSERT_TRUE(window->isVisible());
        EXPECT_FALSE(control<QWidget>(form, "EvaluationDock")->isVisible());
        EXPECT_FALSE(window->frameGeometry().intersects(form.frameGeometry()));
        EXPECT_TRUE(available.contains(window->frameGeometry()));
        EXPECT_TRUE(available.contains(form.frameGeometry()));
        // The window is hidden so the second pass tests reopening, not an already visible window.
        window->hide();
    }
}

TEST_F(EvaluationMapTest, ADroppedPointLandsOnAMeasuredPointWithinAFewPixels)
{
    setWorkload(20);
    ASSERT_EQ(form.addEvaluationPoint({ 50, 150 }, QStringLiteral("扉")), EvaluationPointOutcome::Placed);
    // User units per pixel along X; the same step is used on Y.
    const double perPixel = map().widgetToUser(QPointF(1, 0)).x() - map().widgetToUser(QPointF(0, 0)).x();
    const QPoint from = widgetPoint({ 50, 150 });
    // The drop lands about two pixel steps from (100, 100) on each axis, within the snapping reach
    // of that measured point.
    const QPoint to = widgetPoint(QPointF(100, 100) + QPointF(2, -2) * perPixel);
    QTest::mousePress(&map(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), map().mapToGlobal(QPointF(to)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&map(), &move);
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, to);

    const EvaluationPoint &point = Survey().Evaluation->points[0];
    // The value read is exactly the measured 5.5 μSv/h, not an interpolated one.
    EXPECT_EQ(QPointF(point.x, point.y), QPointF(100, 100));
    EXPECT_EQ(cell(0, ValueColumn), QStringLiteral("5.50 μSv/h")); // the measured value
}

TEST_F(EvaluationMapTest, TheChosenPointIsMarkedOnTheMapOnly)
{
    setWorkload(20);
    form.addEvaluationPoint({ 50, 150 }, QStringLiteral("扉"));
    form.addEvaluationPoint({ 150, 50 }, QStringLiteral("廊下")); // chosen as it is placed
    // The mark's ring centres are its "from" points.
    const auto marks = [](const CanvasPicture &picture) {
        std::vector<QPointF> found; // the rings' centres
        for (const CanvasPrimitive &p : picture.annotations())
            if (isChosenPointMark(p))
                found.push_back(p.from);
        return found;
    };
    auto onMap = marks(map().picture());
    ASSERT_EQ(onMap.size(), 1u);
    EXPECT_NEAR(onMap[0].x(), 150, 1e-6);
    EXPECT_NEAR(onMap[0].y(), 50, 1e-6);
    // The chosen point's mark appears only on screen, never on the printed page.
    EXPECT_TRUE(marks(Form10::instance().page().picture()).empty());

    // Choosing row 0 in the table moves the single mark to that point at (50, 150). With no
    // current cell, nothing is marked.
    table().setCurrentCell(0, 0);
    onMap = marks(map().picture());
    ASSERT_EQ(onMap.size(), 1u);
    EXPECT_NEAR(onMap[0].x(), 50, 1e-6);
    table().setCurrentCell(-1, -1);
    EXPECT_TRUE(marks(map().picture()).empty());
}

TEST_F(EvaluationMapTest, AWeeklyLimitsRowShowsTheWeeklyDose)
{
    setWorkload(20);
    form.addEvaluationPoint({ 100, 100 }, QStringLiteral("診療室画壁外側"));
    // Each point row has its own limit box, named by its row number.
    auto *limit = control<QComboBox>(panel(), "pointLimit0");
    limit->setCurrentIndex(limit->findText(QStringLiteral("1 mSv/週")));
    // 5.5 μSv/h × 20 h = 110 μSv in a week (1.43 mSv in three months).
    EXPECT_EQ(cell(0, DoseColumn), QStringLiteral("110 μSv/週"));
    // 110 μSv in a week is below 1 mSv a week, so the verdict is below the limit, although the
    // three-month dose would be 1.43 mSv.
    EXPECT_EQ(cell(0, VerdictColumn), QStringLiteral("以下"));
}

TEST_F(EvaluationMapTest, WithoutAWorkloadThePanelSaysWhatToEnter)
{
    const QString note
        = QStringLiteral("照射時間 (時間/週) を入力すると、境界線と評価点の線量が表示されます");
    const auto report = [this] { return control<QLabel>(panel(), "report")->text(); };
    // Until a workload is given, neither a placed point nor anything else replaces the note, and
    // no boundary line is drawn.
    EXPECT_EQ(report(), note); // before any point
    form.addEvaluationPoint({ 100, 100 }, QStringLiteral("扉"));
    EXPECT_EQ(report(), note);
    EXPECT_TRUE(boundaryDashes(map().picture()).empty());
    setWorkload(20);
    // Once a workload is given, the report shows lines and doses instead of the note.
    EXPECT_FALSE(report().contains(note));
    EXPECT_FALSE(boundaryDashes(map().picture()).empty());
}

} // namespace
