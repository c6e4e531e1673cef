/*
 * Edits a DoseEvaluation in a group box: workload, weeks and conversion spin boxes, a checkable
 * list of boundary lines with an adder for own limits, and a table of evaluation points. The table
 * has columns for name, occupancy, limit choice and read-only figures. The panel keeps its own
 * copy in m_evaluation. showEvaluation replaces it and refills every widget, and each user change
 * edits the copy and emits evaluationChanged with the whole of it. m_filling is set while the code
 * itself writes widgets, and the handlers return early while it is set, so refills do not come
 * back as user changes.
 */
#include "windows/map/EvaluationPanel.h"

#include "model/TypedNumber.h"
#include "ui/FormWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int NameColumn = 0;
constexpr int OccupancyColumn = 1;
constexpr int LimitColumn = 2;
constexpr int ValueColumn = 3;
constexpr int DoseColumn = 4;
constexpr int VerdictColumn = 5;
constexpr int ColumnCount = 6;
constexpr int DeleteKeyCode = 46; // as key-down handlers receive it
// A time workload cannot exceed the 168 hours of a week.
constexpr double HoursPerWeek = 7 * 24;
constexpr double MaxExposuresPerWeek = 1e6;
// The report's box holds this many lines before it scrolls.
constexpr int ReportLines = 4;

QDoubleSpinBox *numberBox(const char *name, double minimum, double maximum, int decimals, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    // A change counts when the user has finished typing (Enter, focus leaves, arrows).
    box->setKeyboardTracking(false);
    return box;
}

// A limit counts as standard when any of DoseEvaluation::standardLines has it. Such lines can be
// hidden but not removed.
bool isStandard(const DoseLimit &limit)
{
    for (const BoundaryLine &line : DoseEvaluation::standardLines())
        if (line.limit == limit)
            return true;
    return false;
}

} // namespace

EvaluationPanel::EvaluationPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("線量評価"), parent)
    , m_workloadLabel(new QLabel(this))
    , m_workload(numberBox("workload", 0, HoursPerWeek, 1, this))
    , m_weeks(numberBox("weeks", 0.1, 100, 1, this))
    , m_gyToSv(numberBox("gyToSv", 0.001, 1000, 3, this))
    , m_lines(new QListWidget(this))
    , m_ownLimit(numberBox("ownLimit", 0.001, 1e6, 3, this))
    , m_ownPeriod(new QComboBox(this))
    , m_addLine(new QPushButton(QStringLiteral("追加"), this))
    , m_removeLine(new QPushButton(QStringLiteral("削除"), this))
    , m_points(new QTableWidget(0, ColumnCount, this))
    , m_addPoint(new QPushButton(QStringLiteral("評価点の追加"), this))
    , m_removePoint(new QPushButton(QStringLiteral("評価点の削除"), this))
    , m_report(new QLabel(this))
{
    setObjectName(QStringLiteral("evaluationPanel"));
    m_weeks->setSuffix(QStringLiteral(" 週/3月"));
    m_ownLimit->setSuffix(QStringLiteral(" mSv"));
    m_ownLimit->setValue(1);
    m_ownPeriod->setObjectName(QStringLiteral("ownPeriod"));
    m_ownPeriod->addItems({ QStringLiteral("/3月"), QStringLiteral("/週") });
    m_lines->setObjectName(QStringLiteral("lines"));
    m_addLine->setObjectName(QStringLiteral("addLine"));
    m_removeLine->setObjectName(QStringLiteral("removeLine"));
    m_points->setObjectName(QStringLiteral("points"));
    m_points->setHorizontalHeaderLabels({ QStringLiteral("名前"), QStringLiteral("占有係数"),
        QStringLiteral("限度"), QStringLiteral("値"), QStringLiteral("線量"), QStringLiteral("判定") });
    m_points->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_points->verticalHeader()->hide();
    m_points->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_points->setSelectionMode(QAbstractItemView::SingleSelection);
    m_addPoint->setObjectName(QStringLiteral("addPoint"));
    m_addPoint->setCheckable(true);
    m_addPoint->setToolTip(QStringLiteral("押してから地図をクリックすると、その位置に評価点を置きます"));
    m_removePoint->setObjectName(QStringLiteral("removePoint"));
    m_report->setObjectName(QStringLiteral("report"));
    m_report->setWordWrap(true);
    m_report->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_report->hide();
    // The report keeps the same room whether it says something or not, so that the buttons
    // above it stay where the user aims.
    auto *reportBox = new QScrollArea(this);
    reportBox->setObjectName(QStringLiteral("reportBox"));
    reportBox->setWidget(m_report);
    reportBox->setWidgetResizable(true);
    reportBox->setFrameShape(QFrame::NoFrame);
    reportBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed to ReportLines lines, so an empty report keeps the same room as a full one.
    reportBox->setFixedHeight(ReportLines * fontMetrics().lineSpacing() + 4);

    auto *form = new QFormLayout;
    form->addRow(m_workloadLabel, m_workload);
    form->addRow(QStringLiteral("3月あたり"), m_weeks);
    form->addRow(QStringLiteral("μGy→μSv 換算係数"), m_gyToSv);
    auto *ownLine = new QHBoxLayout;
    ownLine->addWidget(m_ownLimit);
    ownLine->addWidget(m_ownPeriod);
    ownLine->addWidget(m_addLine);
    ownLine->addWidget(m_removeLine);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("境界線"), this));
    layout->addWidget(m_lines);
    layout->addWidget(new QLabel(QStringLiteral("限度の追加"), this));
    layout->addLayout(ownLine);
    layout->addWidget(new QLabel(QStringLiteral("評価点"), this));
    layout->addWidget(m_points);
    auto *pointButtons = new QHBoxLayout;
    pointButtons->addWidget(m_addPoint);
    pointButtons->addWidget(m_removePoint);
    layout->addLayout(pointButtons);
    layout->addWidget(reportBox);

    connect(m_workload, &QDoubleSpinBox::valueChanged, this, &EvaluationPanel::workloadChanged);
    connect(m_weeks, &QDoubleSpinBox::valueChanged, this, &EvaluationPanel::weeksChanged);
    connect(m_gyToSv, &QDoubleSpinBox::valueChanged, this, &EvaluationPanel::gyToSvChanged);
    connect(m_lines, &QListWidget::itemChanged, this, &EvaluationPanel::lineToggled);
    connect(m_lines, &QListWidget::currentRowChanged, this, &EvaluationPanel::updateRemoveButtons);
    connect(m_addLine, &QPushButton::clicked, this, &EvaluationPanel::addLine);
    connect(m_removeLine, &QPushButton::clicked, this, &EvaluationPanel::removeLine);
    connect(m_points, &QTableWidget::itemChanged, this, &EvaluationPanel::pointEdited);
    connect(m_points, &QTableWidget::currentCellChanged, this, &EvaluationPanel::updateRemoveButtons);
    // pointChosen fires only when the row changes, not on a move within the row. It may carry −1
    // when no point is current.
    connect(m_points, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow)
            emit pointChosen(selectedPoint());
    });
    connect(m_removePoint, &QPushButton::clicked, this, &EvaluationPanel::removePoint);
    // Delete on the table deletes the chosen point, as on the map (a name being edited has its
    // own editor, which keeps the key).
    FormWindow::connectKeyDown(m_points, [this](int keyCode) {
        if (keyCode == DeleteKeyCode)
            removePoint();
    });

    // Starts with a default evaluation in a rate unit, so the workload is read as hours.
    showEvaluation(std::nullopt, QStringLiteral("μSv/h"));
}

void EvaluationPanel::showEvaluation(const std::optional<DoseEvaluation> &evaluation, const QString &doseUnit)
{
    m_evaluation = evaluation.value_or(DoseEvaluation());
    const std::optional<DoseUnitMeaning> unit = doseUnitMeaning(doseUnit);
    // A unit that doseUnitMeaning cannot read is treated as a rate, so the workload is 照射時間 in
    // hours.
    const bool rate = !unit || unit->kind == MeasureKind::Rate;

    m_filling = true;
    m_workloadLabel->setText(rate ? QStringLiteral("照射時間") : QStringLiteral("照射回数"));
    m_workload->setSuffix(rate ? QStringLiteral(" 時間/週") : QStringLiteral(" 回/週"));
    // The maximum is set before the value, because setValue clamps to the current range. Switching
    // to counts with 500 per week would otherwise keep 168.
    m_workload->setMaximum(rate ? HoursPerWeek : MaxExposuresPerWeek);
    m_workload->setValue(m_evaluation.workloadPerWeek);
    m_weeks->setValue(m_evaluation.weeksPerThreeMonths);
    m_gyToSv->setValue(m_evaluation.gyToSv);
    // The conversion applies only to gray units and is disabled for an unreadable unit.
    m_gyToSv->setEnabled(unit && unit->gray);
    m_filling = false;
    fillLines();
    fillPoints();
}

void EvaluationPanel::fillLines()
{
    m_filling = true;
    // Rebuilt in the order of m_evaluation.lines, so a list row is the index that lineToggled
    // uses.
    m_lines->clear();
    for (const BoundaryLine &line : m_evaluation.lines) {
        auto *item = new QListWidgetItem(limitCaption(line.limit), m_lines);
        // Checkable but not editable: the check is the line's `shown`.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(line.shown ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    updateRemoveButtons();
}

void EvaluationPanel::fillPoints()
{
    m_filling = true;
    // Each row's items and its limit box are replaced below, so the rows always match
    // m_evaluation.points.
    m_points->setRowCount(int(m_evaluation.points.size()));
    for (int row = 0; row < m_points->rowCount(); ++row) {
        const EvaluationPoint &point = m_evaluation.points[std::size_t(row)];
        m_points->setItem(row, NameColumn, new QTableWidgetItem(point.name));
        m_points->setItem(
            row, OccupancyColumn, new QTableWidgetItem(QString::number(point.occupancy, 'g', 6)));
        m_points->setCellWidget(row, LimitColumn, limitChoice(row));
        // The figure cells lack ItemIsEditable and start empty. showFigures fills them later.
        for (int column : { ValueColumn, DoseColumn, VerdictColumn }) {
            auto *figure = new QTableWidgetItem;
            figure->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_points->setItem(row, column, figure);
        }
    }
    m_filling = false;
    updateRemoveButtons();
}

QComboBox *EvaluationPanel::limitChoice(int row)
{
    // The limits of the lines, and the point's own when no line has it (a line removed since).
    std::vector<DoseLimit> limits;
    for (const BoundaryLine &line : m_evaluation.lines)
        limits.push_back(line.limit);
    const DoseLimit own = m_evaluation.points[std::size_t(row)].limit;
    // Example: lines A and B with a point on C give the choices A, B, C and select index 2.
    if (std::find(limits.begin(), limits.end(), own) == limits.end())
        limits.push_back(own);

    // Created without a parent; setCellWidget hands it to the table.
    auto *choice = new QComboBox;
    choice->setObjectName(QStringLiteral("pointLimit%1").arg(row));
    for (const DoseLimit &limit : limits)
        choice->addItem(limitText(limit));
    choice->setCurrentIndex(int(std::find(limits.begin(), limits.end(), own) - limits.begin()));
    // The lambda keeps its own copy of `limits` and its row, so `index` maps into the list shown.
    // The row check covers a point list that has shrunk since the box was made.
    connect(choice, &QComboBox::currentIndexChanged, this, [this, row, limits](int index) {
        if (m_filling || index < 0 || std::size_t(row) >= m_evaluation.points.size())
            return;
        m_evaluation.points[std::size_t(row)].limit = limits[std::size_t(index)];
        changed();
    });
    return choice;
}

void EvaluationPanel::changed()
{
    emit evaluationChanged(m_evaluation);
}

void EvaluationPanel::workloadChanged(double value)
{
    if (m_filling)
        return;
    m_evaluation.workloadPerWeek = value;
    changed();
}

void EvaluationPanel::weeksChanged(double value)
{
    if (m_filling)
        return;
    m_evaluation.weeksPerThreeMonths = value;
    changed();
}

void EvaluationPanel::gyToSvChanged(double value)
{
    if (m_filling)
        return;
    m_evaluation.gyToSv = value;
    changed();
}

void EvaluationPanel::lineToggled(QListWidgetItem *item)
{
    if (m_filling)
        return;
    const int row = m_lines->row(item);
    if (row < 0 || std::size_t(row) >= m_evaluation.lines.size())
        return;
    m_evaluation.lines[std::size_t(row)].shown = item->checkState() == Qt::Checked;
    changed();
}

void EvaluationPanel::addLine()
{
    // In μSv, rounded to a thousandth so that 1.3 mSv is the 1300 μSv of the standard limit.
    const double microsievert = std::round(m_ownLimit->value() * 1e6) / 1e3;
    const DoseLimit limit { microsievert,
        m_ownPeriod->currentIndex() == 1 ? LimitPeriod::Week : LimitPeriod::ThreeMonths };
    for (BoundaryLine &line : m_evaluation.lines) {
        if (line.limit == limit) { // already there: shown rather than doubled
            line.shown = true;
            // Only the list is refilled here: the limits on offer are unchanged, so the point rows
            // stay as they are.
            fillLines();
            changed();
            return;
        }
    }
    m_evaluation.lines.push_back({ limit, true });
    fillLines();
    // Points are refilled so that every limit choice offers the new line.
    fillPoints();
    changed();
}

void EvaluationPanel::removeLine()
{
    const int row = m_lines->currentRow();
    // Nothing happens with no current line or a standard one, matching the disabled button.
    if (row < 0 || std::size_t(row) >= m_evaluation.lines.size()
        || isStandard(m_evaluation.lines[std::size_t(row)].limit))
        return;
    m_evaluation.lines.erase(m_evaluation.lines.begin() + row);
    fillLines();
    // A point that used the removed limit keeps it as its own extra choice in limitChoice.
    fillPoints();
    changed();
}

void EvaluationPanel::pointEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const int row = item->row();
    if (row < 0 || std::size_t(row) >= m_evaluation.points.size())
        return;
    EvaluationPoint &point = m_evaluation.points[std::size_t(row)];
    // A point needs a name for the page's table, and an occupancy is a share of the time (0 … 1):
    // other texts are refused and the cell shows again what the point keeps.
    bool accepted = false;
    if (item->column() == NameColumn) {
        const QString name = item->text().trimmed();
        if (!name.isEmpty()) {
            point.name = name;
            accepted = true;
        }
    } else {
        const std::optional<double> typed = readTypedNumber(item->text());
        // Bounds are inclusive: "0.25" and "1" are accepted, "1.5" and "-0.1" are refused.
        if (typed && *typed >= 0 && *typed <= 1) {
            point.occupancy = *typed;
            accepted = true;
        }
    }
    // Rewritten under m_filling, so this setText does not re-enter pointEdited. An accepted name
    // is shown trimmed.
    m_filling = true;
    item->setText(item->column() == NameColumn ? point.name : QString::number(point.occupancy, 'g', 6));
    m_filling = false;
    if (accepted)
        changed();
}

void EvaluationPanel::removePoint()
{
    const int row = m_points->currentRow();
    if (row < 0 || std::size_t(row) >= m_evaluation.points.size())
        return;
    m_evaluation.points.erase(m_evaluation.points.begin() + row);
    // Rows are refilled because each limit box's lambda holds its row number, which shifts after
    // an erase.
    fillPoints();
    changed();
}

void EvaluationPanel::updateRemoveButtons()
{
    const int line = m_lines->currentRow();
    m_removeLine->setEnabled(line >= 0 && std::size_t(line) < m_evaluation.lines.size()
        && !isStandard(m_evaluation.lines[std::size_t(line)].limit));
    m_removePoint->setEnabled(m_points->currentRow() >= 0);
}

void EvaluationPanel::showFigures(const std::vector<PointRow> &rows)
{
    m_filling = true;
    for (int row = 0; row < m_points->rowCount(); ++row) {
        // Rows beyond the figures given are blanked, and only an Exceeds verdict turns red.
        const bool known = std::size_t(row) < rows.size();
        const PointRow *figures = known ? &rows[std::size_t(row)] : nullptr;
        m_points->item(row, ValueColumn)->setText(figures ? figures->value : QString());
        m_points->item(row, DoseColumn)->setText(figures ? figures->dose : QString());
        QTableWidgetItem *verdict = m_points->item(row, VerdictColumn);
        verdict->setText(figures ? figures->verdict : QString());
        const bool exceeds = figures && figures->judged == Verdict::Exceeds;
        verdict->setForeground(exceeds ? QBrush(Qt::red) : QBrush());
    }
    m_filling = false;
    m_points->resizeColumnsToContents();
}

void EvaluationPanel::showReport(const QStringList &lines)
{
    m_report->setText(lines.join(QLatin1Char('\n')));
    // Hidden when there are no lines; the scroll area keeps its height either way.
    m_report->setVisible(!lines.isEmpty());
}

bool EvaluationPanel::addingPoint() const
{
    // The checked state of the button is the adding mode, and stopAddingPoint ends it by
    // unchecking.
    return m_addPoint->isChecked();
}

void EvaluationPanel::stopAddingPoint()
{
    m_addPoint->setChecked(false);
}

int EvaluationPanel::selectedPoint() const
{
    const int row = m_points->currentRow();
    // −1 when there is no current row or it lies beyond the points.
    return row >= 0 && std::size_t(row) < m_evaluation.points.size() ? row : -1;
}

void EvaluationPanel::selectPoint(int index)
{
    // An index outside the table is ignored. Otherwise currentCellChanged follows and emits
    // pointChosen when the row changes.
    if (index >= 0 && index < m_points->rowCount())
        m_points->setCurrentCell(index, NameColumn);
}
