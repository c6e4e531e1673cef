// How the input window shows the point entry's one state: the stored values and their labels,
// the current point's indices, value and marker, and the step's commands once the walk is over.
#include "windows/input/Form1.h"

#include "model/NumberPattern.h"
#include "model/PointValue.h"
#include "model/SurveyRecord.h"
#include "scene/PointLabel.h"
#include "ui/Canvas.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The walk's marker, apart from the source's dot of the room plan.
const QString WalkMarkerName = QStringLiteral("PointMarker");

} // namespace

OverlayShape &Form1::walkMarker() const
{
    return Picture1->shape(WalkMarkerName);
}

void Form1::createWalkMarker()
{
    const QColor red(255, 0, 0);
    OverlayShape &marker = Picture1->addShape(WalkMarkerName);
    marker.setKind(OverlayShapeKind::Circle);
    marker.setBorderColor(red);
    marker.setFilled(true);
    marker.setFillColor(red);
    marker.setBounds(-8, -8, 16, 16);
    marker.setVisible(false);
    m_walk.addListener([this](const PointWalk::Update &update) { showWalkUpdate(update); });
}

void Form1::showWalkUpdate(const PointWalk::Update &update)
{
    for (const GridPoint &point : update.changedPoints) {
        const MeasuredPoint shown = m_walk.point(point);
        clearPointLabelArea(point.i, point.j);
        if (shown.hasValue())
            drawPointLabel(point.i, point.j, shown);
    }
    if (!update.changedPoints.empty())
        noteChange();
    if (update.currentMoved || !update.changedPoints.empty())
        showCurrentPoint();
    if (update.restarted || update.openChanged)
        m_pointTableButton->setEnabled(pointEntryOpen());
}

void Form1::showCurrentPoint()
{
    const std::optional<GridPoint> current = m_walk.current();
    if (m_walk.values().isEmpty())
        return;
    if (!current) {
        // The walk is over: its own keys stop until a point is chosen by index, click or table.
        Text9->setText(QStringLiteral("0"));
        Text10->setText(QStringLiteral("0"));
        Text11->clear();
        Text11->setEnabled(false);
        walkMarker().setVisible(false);
        if (pointEntryOpen())
            openPointCommands();
        return;
    }
    Text9->setText(QString::number(current->i));
    Text10->setText(QString::number(current->j));
    m_shownDose = pointEntryText(m_walk.point(*current));
    Text11->setText(m_shownDose);
    Text11->setEnabled(true);
    // Selected, so that typing replaces the value shown instead of adding to it.
    Text11->selectAll();
    OverlayShape &marker = walkMarker();
    marker.setBounds(100.0 * current->i - 8, 100.0 * current->j - 8, 16, 16);
    marker.setVisible(true);
}

void Form1::clearPointLabelArea(int i, int j)
{
    Picture1->fillBox(
        { 100.0 * i - 15, 100.0 * j + 18 }, { 100.0 * i + 80, 100.0 * j + 80 }, paletteColor(15));
}

void Form1::drawPointLabel(int i, int j, const MeasuredPoint &point)
{
    ::drawPointLabel(
        Picture1->picture(), { 100.0 * i, 100.0 * j }, pointEntryText(point), markerOf(point.state));
}

void Form1::redrawPointLabels()
{
    Picture1->setLineWidth(1);
    drawAxisCaptions();
    const MeasuredGrid &grid = m_walk.grid();
    for (int i = 0; i < grid.pointsX; ++i)
        for (int j = 0; j < grid.pointsY; ++j)
            if (grid.points[i][j].hasValue())
                drawPointLabel(i, j, grid.points[i][j]);
}

void Form1::restartWalkFromRecord(std::optional<GridPoint> start)
{
    m_walk.resume(start);
    Text11->setFocus();
}
