#pragma once

#include "model/DoseEvaluation.h"
#include "model/EvaluationBlock.h"

#include <QGroupBox>
#include <QStringList>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The "線量評価" panel of the map window: edits one evaluation and emits evaluationChanged after
// each change. Placing and moving the points happens on the map; the panel names them, sets their
// occupancy and limit, and deletes them.
//
// | control     | caption                   | what it is for                                      |
// |-------------|---------------------------|-----------------------------------------------------|
// | workload    | "照射時間" / "照射回数"    | beam-on hours (rate unit) or exposures per week     |
// | weeks       | "週数"                    | weeks per three months (13)                         |
// | gyToSv      | "μGy→μSv 換算係数"        | factor for a Gy unit (1); disabled for a Sv unit    |
// | lines       | (list)                    | one checkable row per boundary line                 |
// | ownLimit    | "限度の追加"              | a limit of the user's own, in mSv                   |
// | ownPeriod   |                           | its period: "/3月" or "/週"                          |
// | addLine     | "追加"                    | adds a line at ownLimit                             |
// | removeLine  | "削除"                    | removes the selected line of the user's own         |
// | addPoint    | "評価点の追加"            | the next click on the map places a point            |
// | points      | "名前", "占有係数", "限度" | the points: name and occupancy editable, and the    |
// |             |                           | limit judged against (pointLimit0, 1, … per row)    |
// |             | "値", "線量", "判定"       | the figures of each point, read-only: the dose over |
// |             |                           | the period of the point's limit, and its verdict    |
// | removePoint | "評価点の削除"            | deletes the selected point                          |
// | report      | (text)                    | lines outside the measured range, what is missing;  |
// |             |                           | in a box of fixed height, so nothing moves with it  |
class EvaluationPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit EvaluationPanel(QWidget *parent = nullptr);

    // Shows `evaluation` for a survey in `doseUnit`; a survey without one starts from a new
    // evaluation (the standard lines, no points). Emits nothing.
    void showEvaluation(const std::optional<DoseEvaluation> &evaluation, const QString &doseUnit);
    const DoseEvaluation &evaluation() const { return m_evaluation; }
    // The figures of each point, in the evaluation's order (value, three-month dose, verdict);
    // none leaves those cells empty (no results loaded, no workload).
    void showFigures(const std::vector<PointRow> &rows);
    // The lines of the report below the table; none hides it.
    void showReport(const QStringList &lines);

    // "評価点の追加" is on: the map's next click places a point.
    bool addingPoint() const;
    void stopAddingPoint();
    // The point chosen in the table (or on the map), −1 for none.
    int selectedPoint() const;
    void selectPoint(int index);
    // Deletes the chosen point ("評価点の削除", the Delete key); nothing when none is chosen.
    void removePoint();

signals:
    void evaluationChanged(const DoseEvaluation &evaluation);
    // Another point (or none, −1) is chosen in the table.
    void pointChosen(int index);

private:
    void fillLines();
    void fillPoints();
    // The limit the point of `row` is judged against, chosen among the lines' limits.
    QComboBox *limitChoice(int row);
    void changed();
    void workloadChanged(double value);
    void weeksChanged(double value);
    void gyToSvChanged(double value);
    void lineToggled(QListWidgetItem *item);
    void addLine();
    void removeLine();
    void pointEdited(QTableWidgetItem *item);
    void updateRemoveButtons();

    DoseEvaluation m_evaluation;
    bool m_filling = false; // the controls are being filled: their signals are not edits

    QLabel *m_workloadLabel;
    QDoubleSpinBox *m_workload;
    QDoubleSpinBox *m_weeks;
    QDoubleSpinBox *m_gyToSv;
    QListWidget *m_lines;
    QDoubleSpinBox *m_ownLimit;
    QComboBox *m_ownPeriod;
    QPushButton *m_addLine;
    QPushButton *m_removeLine;
    QTableWidget *m_points;
    QPushButton *m_addPoint;
    QPushButton *m_removePoint;
    QLabel *m_report;
};
