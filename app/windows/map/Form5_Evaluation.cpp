// The map window's three-month evaluation: the "線量評価" panel in its own window, the points
// placed, dragged and deleted on the map, and the evaluation drawn on it.
#include "windows/map/Form5.h"

#include "drawing/EvaluationReading.h"
#include "drawing/MaskedCells.h"
#include "model/EvaluationBlock.h"
#include "model/MeasuredGrid.h"
#include "model/SurveyGrids.h"
#include "model/SurveyRecord.h"
#include "scene/EvaluationDrawing.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/WindowScale.h"
#include "windows/map/EvaluationPanel.h"
#include "windows/map/EvaluationWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineF>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr double UnitsPerMesh = 100;
// A click this close to a measured point (screen pixels) lands on it, so that the point reads
// the measured value rather than one interpolated a pixel beside it.
constexpr double SnapPixels = 4;
// A press this close to a point's centre (screen pixels) takes the point.
constexpr double GripPixels = 10;
constexpr int DeleteKeyCode = 46; // as key-down handlers receive it

const QString OutsideMessage = QStringLiteral(" 評価点は測定範囲（測定点で囲まれた範囲）の中に置いて下さい ");
const QString NotMeasuredMessage = QStringLiteral(
    " ここは角に未測定の点がある区画で、線量の値がありません。評価点は測定された区画に置いて下さい ");

// The surveyed area of the record's grid, for the area checks.
MeasuredGrid surveyedGrid(const SurveyRecord &r)
{
    MeasuredGrid grid;
    grid.pointsX = r.PointCountX.toInt();
    grid.pointsY = r.PointCountY.toInt();
    return grid;
}

// The docked panel is at least this wide (screen pixels), the table of points readable.
constexpr int SmallestDockWidth = 360;

// Closes the evaluation when its owner is hidden, so that it never stays open (or acts) after the
// owner has gone.
class ClosedWithOwner : public QObject {
public:
    ClosedWithOwner(QWidget &owner, std::function<void()> close)
        : QObject(&owner)
        , m_close(std::move(close))
    {
        owner.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_close();
        return false;
    }

private:
    std::function<void()> m_close;
};

// `at` moved into the surveyed area when it lies outside.
QPointF keptInside(const MeasuredGrid &area, QPointF at)
{
    return QPointF(std::clamp(at.x(), 0.0, UnitsPerMesh * (area.pointsX - 1)),
        std::clamp(at.y(), 0.0, UnitsPerMesh * (area.pointsY - 1)));
}

// The measured point nearest to `at` when it lies within `reach`; else `at`.
QPointF snappedToMeasuredPoint(QPointF at, double reach)
{
    const QPointF nearest(
        std::round(at.x() / UnitsPerMesh) * UnitsPerMesh, std::round(at.y() / UnitsPerMesh) * UnitsPerMesh);
    return QLineF(at, nearest).length() <= reach ? nearest : at;
}

// Why nothing but the points is drawn while the workload is 0.
QString noWorkloadNote(const QString &doseUnit)
{
    const std::optional<DoseUnitMeaning> unit = doseUnitMeaning(doseUnit);
    const bool rate = !unit || unit->kind == MeasureKind::Rate;
    return rate ? QStringLiteral("照射時間 (時間/週) を入力すると、境界線と評価点の線量が表示されます")
                : QStringLiteral("照射回数 (回/週) を入力すると、境界線と評価点の線量が表示されます");
}

// The first of the usual names that no point has yet.
QString proposedPointName(const DoseEvaluation &evaluation)
{
    const QString usual[] = { QStringLiteral("操作者位置"), QStringLiteral("扉"), QStringLiteral("廊下") };
    for (const QString &name : usual)
        if (std::none_of(evaluation.points.begin(), evaluation.points.end(),
                [&name](const EvaluationPoint &point) { return point.name == name; }))
            return name;
    return QStringLiteral("評価点%1").arg(evaluation.points.size() + 1);
}

} // namespace

void Form5::createEvaluation()
{
    // In the bottom row, between "入力データ修正" and "散乱線分布クリア".
    EvaluationButton = newButton(QStringLiteral("線量評価..."), 2880, 10560, 1800, 615);
    EvaluationButton->setObjectName(QStringLiteral("EvaluationButton"));
    EvaluationButton->setAutoDefault(true);

    // A window of its own beside the map window, the map keeping its size; on a narrow screen
    // the dock at the window's right edge holds the panel instead.
    m_evaluationWindow = new QWidget(this, Qt::Tool);
    m_evaluationWindow->setObjectName(QStringLiteral("EvaluationWindow"));
    m_evaluationWindow->setWindowTitle(QStringLiteral("線量評価"));
    m_evaluationPanel = new EvaluationPanel(m_evaluationWindow);
    auto *layout = new QVBoxLayout(m_evaluationWindow);
    layout->addWidget(m_evaluationPanel);
    m_evaluationWindow->resize(500, 640);

    m_evaluationDock = new QWidget(this);
    m_evaluationDock->setObjectName(QStringLiteral("EvaluationDock"));
    m_evaluationDock->setAutoFillBackground(true);
    auto *closeDock = new QPushButton(QStringLiteral("閉じる"), m_evaluationDock);
    closeDock->setObjectName(QStringLiteral("EvaluationDockClose"));
    auto *dockTitle = new QHBoxLayout;
    dockTitle->addStretch();
    dockTitle->addWidget(closeDock);
    auto *dockLayout = new QVBoxLayout(m_evaluationDock);
    dockLayout->setContentsMargins(4, 4, 4, 4);
    dockLayout->addLayout(dockTitle);
    m_evaluationDock->hide();
    connect(closeDock, &QPushButton::clicked, this, &Form5::closeEvaluation);
    new ClosedWithOwner(*this, [this] { closeEvaluation(); });

    connect(EvaluationButton, &QPushButton::clicked, this, &Form5::EvaluationButton_Click);
    connect(m_evaluationPanel, &EvaluationPanel::evaluationChanged, this, &Form5::evaluationEdited);
    connect(m_evaluationPanel, &EvaluationPanel::pointChosen, this, &Form5::markChosenPoint);
    connect(Picture1, &Canvas::mouseDown, this, &Form5::mapMouseDown);
    connect(Picture1, &Canvas::mouseMoved, this, &Form5::mapMouseMoved);
    connect(Picture1, &Canvas::mouseUp, this, &Form5::mapMouseUp);
    // Delete takes the chosen point off the map (a point is chosen by a click on it); the
    // panel's table takes Delete itself.
    Picture1->setFocusPolicy(Qt::ClickFocus);
    connectKeyDown(Picture1, [this](int keyCode) {
        if (keyCode == DeleteKeyCode)
            m_evaluationPanel->removePoint();
    });
}

void Form5::EvaluationButton_Click()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    openEvaluation(screen ? screen->availableGeometry() : frameGeometry());
}

void Form5::openEvaluation(const QRect &available)
{
    closeEvaluation();
    // Before the evaluation window is first shown its frame is not known: the usual one is
    // counted around it.
    QSize frame = m_evaluationWindow->frameGeometry().size();
    if (frame == m_evaluationWindow->size())
        frame += QSize(WindowFrameWidth, WindowFrameHeight);
    const EvaluationWindowPlacement placement = placeEvaluationWindow(available, frameGeometry(), frame);
    if (!placement.docked) {
        move(placement.mapWindow.topLeft());
        m_evaluationWindow->move(placement.evaluationWindow.topLeft());
        m_evaluationWindow->show();
        m_evaluationWindow->raise();
        m_evaluationWindow->activateWindow();
        return;
    }
    // Docked: the window takes the screen's width, its layout shrunk to the room the panel leaves.
    m_evaluationDock->layout()->addWidget(m_evaluationPanel);
    const int dockWidth = std::max(SmallestDockWidth, m_evaluationPanel->minimumSizeHint().width() + 8);
    const int frameWidth = frameGeometry().width() - width();
    m_undockedSize = size();
    m_evaluationDocked = true;
    resize(std::min(available.width() - frameWidth, width() + dockWidth), height());
    move(available.left(), frameGeometry().top());
    setSidePanel(m_evaluationDock, dockWidth);
    m_evaluationDock->show();
    m_evaluationDock->raise();
}

void Form5::closeEvaluation()
{
    m_evaluationWindow->hide();
    if (!m_evaluationDocked)
        return;
    m_evaluationDocked = false;
    m_evaluationDock->hide();
    setSidePanel(nullptr, 0);
    m_evaluationWindow->layout()->addWidget(m_evaluationPanel);
    resize(m_undockedSize);
}

void Form5::showEvaluation()
{
    m_draggedPoint = -1;
    m_evaluationPanel->stopAddingPoint();
    m_evaluationPanel->showEvaluation(Survey().Evaluation, Survey().DoseUnit);
    drawEvaluation();
}

void Form5::drawEvaluation()
{
    const SurveyRecord &r = Survey();
    const EvaluationDrawn drawn = m_composer.drawEvaluation(resultsLoaded());
    QStringList report;
    // Without a workload nothing can be drawn but the points: the panel says what to enter.
    const DoseEvaluation &shown = r.Evaluation ? *r.Evaluation : m_evaluationPanel->evaluation();
    if (!(shown.workloadPerWeek > 0))
        report << noWorkloadNote(r.DoseUnit);
    else if (r.Evaluation && !drawn.problem.isEmpty())
        report << drawn.problem;
    for (const BoundaryTrace &trace : drawn.outside)
        report << outsideRangeReport(trace, r.DoseUnit);
    if (r.Evaluation && !resultsLoaded())
        report << QStringLiteral("処理結果を読み込むと、境界線と評価点の値が表示されます");
    m_evaluationPanel->showFigures(drawn.block ? drawn.block->points : std::vector<PointRow>());
    m_evaluationPanel->showReport(report);
    markChosenPoint();
    // The evaluation redrawn may have been drawn over them.
    showCrossCheckRings();
}

void Form5::markChosenPoint()
{
    CanvasPicture &picture = Picture1->picture();
    picture.removeAnnotations(isChosenPointMark);
    const int chosen = m_evaluationPanel->selectedPoint();
    const std::optional<DoseEvaluation> &evaluation = Survey().Evaluation;
    if (chosen >= 0 && evaluation && std::size_t(chosen) < evaluation->points.size())
        drawChosenPointMark(
            picture, evaluation->points[std::size_t(chosen)], m_composer.evaluationLook(picture));
}

void Form5::evaluationEdited(const DoseEvaluation &evaluation)
{
    Survey().Evaluation = evaluation;
    Survey().Window.MapSaved = 0;
    drawEvaluation();
}

void Form5::evaluationChangedOnMap()
{
    Survey().Window.MapSaved = 0;
    const int selected = m_evaluationPanel->selectedPoint();
    m_evaluationPanel->showEvaluation(Survey().Evaluation, Survey().DoseUnit);
    m_evaluationPanel->selectPoint(selected);
    drawEvaluation();
}

EvaluationPointOutcome Form5::addEvaluationPoint(QPointF at, const QString &name)
{
    SurveyRecord &r = Survey();
    if (!insideSurveyedArea(surveyedGrid(r), at))
        return EvaluationPointOutcome::OutsideSurveyedArea;
    if (MaskedCells::covers(m_composer.scene().mask, at))
        return EvaluationPointOutcome::InNotMeasuredCell;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return EvaluationPointOutcome::NoName;
    // A survey's first point starts its evaluation from what the panel shows.
    if (!r.Evaluation)
        r.Evaluation = m_evaluationPanel->evaluation();
    EvaluationPoint point;
    point.name = trimmed;
    point.x = at.x();
    point.y = at.y();
    r.Evaluation->points.push_back(point);
    evaluationChangedOnMap();
    m_evaluationPanel->selectPoint(int(r.Evaluation->points.size()) - 1);
    return EvaluationPointOutcome::Placed;
}

void Form5::moveEvaluationPoint(int index, QPointF at)
{
    SurveyRecord &r = Survey();
    if (!r.Evaluation || index < 0 || std::size_t(index) >= r.Evaluation->points.size())
        return;
    const QPointF place = keptInside(surveyedGrid(r), at);
    EvaluationPoint &point = r.Evaluation->points[std::size_t(index)];
    point.x = place.x();
    point.y = place.y();
    evaluationChangedOnMap();
}

void Form5::removeEvaluationPoint(int index)
{
    SurveyRecord &r = Survey();
    if (!r.Evaluation || index < 0 || std::size_t(index) >= r.Evaluation->points.size())
        return;
    r.Evaluation->points.erase(r.Evaluation->points.begin() + index);
    evaluationChangedOnMap();
}

double Form5::mapUnitsPerPixel() const
{
    return QLineF(Picture1->widgetToUser(QPointF(0, 0)), Picture1->widgetToUser(QPointF(1, 0))).length();
}

int Form5::evaluationPointAt(QPointF at) const
{
    const std::optional<DoseEvaluation> &evaluation = Survey().Evaluation;
    if (!evaluation)
        return -1;
    const double grip = GripPixels * mapUnitsPerPixel();
    int nearest = -1;
    double nearestDistance = grip;
    for (std::size_t i = 0; i < evaluation->points.size(); ++i) {
        const EvaluationPoint &point = evaluation->points[i];
        const double distance = QLineF(at, QPointF(point.x, point.y)).length();
        if (distance <= nearestDistance) {
            nearest = int(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Form5::mapMouseDown(Qt::MouseButton button, QPointF at)
{
    if (button != Qt::LeftButton)
        return;
    if (m_evaluationPanel->addingPoint()) {
        placeClickedPoint(at);
        return;
    }
    m_draggedPoint = evaluationPointAt(at);
    if (m_draggedPoint < 0)
        return;
    m_evaluationPanel->selectPoint(m_draggedPoint);
    // The point keeps its place under the pointer, wherever on its marker it was taken.
    const EvaluationPoint &point = Survey().Evaluation->points[std::size_t(m_draggedPoint)];
    m_dragOffset = QPointF(point.x, point.y) - at;
    m_dragFrom = QPointF(point.x, point.y);
    m_dragMoved = false;
}

void Form5::mapMouseMoved(QPointF at)
{
    SurveyRecord &r = Survey();
    if (m_draggedPoint < 0 || !r.Evaluation || std::size_t(m_draggedPoint) >= r.Evaluation->points.size())
        return;
    // While dragging only the points follow; the figures are read when the point is let go.
    const QPointF place = keptInside(surveyedGrid(r), at + m_dragOffset);
    EvaluationPoint &point = r.Evaluation->points[std::size_t(m_draggedPoint)];
    if (place == QPointF(point.x, point.y))
        return;
    point.x = place.x();
    point.y = place.y();
    m_dragMoved = true;
    for (CanvasPicture *picture : m_composer.pictures()) {
        removeEvaluationPoints(*picture);
        drawEvaluationPoints(*picture, r.Evaluation->points, m_composer.evaluationLook(*picture));
    }
    markChosenPoint();
}

void Form5::mapMouseUp(Qt::MouseButton button, QPointF at)
{
    if (button != Qt::LeftButton || m_draggedPoint < 0)
        return;
    mapMouseMoved(at);
    const int dropped = m_draggedPoint;
    m_draggedPoint = -1;
    if (!m_dragMoved)
        return;
    // Let go within a few pixels of a measured point, the point lands on it, as a click does.
    EvaluationPoint &point = Survey().Evaluation->points[std::size_t(dropped)];
    QPointF place = snappedToMeasuredPoint(QPointF(point.x, point.y), SnapPixels * mapUnitsPerPixel());
    // Let go where nothing was measured, the point goes back to where it was taken.
    const bool refused = MaskedCells::covers(m_composer.scene().mask, place);
    if (refused)
        place = m_dragFrom;
    point.x = place.x();
    point.y = place.y();
    evaluationChangedOnMap();
    if (refused)
        Dialogs().message(NotMeasuredMessage, MessageStyle::Warning);
}

void Form5::placeClickedPoint(QPointF at)
{
    m_evaluationPanel->stopAddingPoint();
    const QPointF place = snappedToMeasuredPoint(at, SnapPixels * mapUnitsPerPixel());
    if (!insideSurveyedArea(surveyedGrid(Survey()), place)) {
        Dialogs().message(OutsideMessage, MessageStyle::Warning);
        return;
    }
    if (MaskedCells::covers(m_composer.scene().mask, place)) {
        Dialogs().message(NotMeasuredMessage, MessageStyle::Warning);
        return;
    }
    const DoseEvaluation shown = Survey().Evaluation.value_or(m_evaluationPanel->evaluation());
    const QString name
        = Dialogs().inputBox(QStringLiteral("評価点の名前を入力して下さい（例: 操作者位置、扉、廊下）"),
            QStringLiteral("評価点の追加"), proposedPointName(shown));
    addEvaluationPoint(place, name);
}
