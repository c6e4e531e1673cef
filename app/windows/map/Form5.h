#pragma once

#include "model/CrossCheck.h"
#include "model/SafeFileWrite.h"
#include "scene/LevelStroke.h"
#include "scene/MapComposer.h"
#include "scene/MapOutcomes.h"
#include "scene/MapPageOptions.h"
#include "ui/FormWindow.h"

#include <QPointF>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Canvas;
class ComparisonWindow;
class PagePicture;
class EvaluationPanel;
struct DoseEvaluation;
struct SurveyRecord;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProcess;
class QPushButton;
class QRadioButton;

// The map window: the survey's description, the engine run and the loading of its results,
// the eleven level rows that draw isodose curves or fill bands on the map canvas, and the
// map-wide commands of the bottom row; the print page (Form10) is drawn afresh from the map's
// scene when it is printed or saved. Other windows use its intents; its controls are private
// (their objectNames are the control names).
// Handlers are spread over one file per concern: Form5.cpp (controls, load, level table),
// Form5_Show.cpp (the first state), Form5_Engine.cpp (engine run, result loading),
// Form5_Housekeeping.cpp (clear, save, image, print, leave).
//
// Controls (name → caption → what it is for):
//   Text3, Text4, Text5, Text6, Text2, Text1, Text11, Text7, Text27, Text14, Text8, Text13
//                       → beside "検査室名" … "測定日" (Label4 … Label28) → the survey's description,
//                         read-only
//   Text26              → below "このデータについてのコメント" (Label18) → the survey's comment, read-only
//   Label10 … Label32, Picture4 → "線量分布描画", "右表の各色で表示する" … → how to draw the levels
//   Command13           → "補間計算処理" → step ①: starts the engine
//   Command14           → "処理結果読込" → step ②: loads the engine's results
//   Label37, Label38, Label1 → (values) beside "最大値", "最小値" → the measured range and its unit
//   Frame1, Option1, Option2 → "散乱線分布表示形式", "等線量(率)曲線", "塗りつぶし" → curves or bands
//   Picture7            → (swatches) → the colour of each level row
//   Text15 … Text25     → (empty) → the dose(rate) of levels 1 … 11
//   Command1 … Command11 → "描画" → draws level 1 … 11
//   Command21           → "曲線の途切れ補修" → marks the crossings of the last drawn level
//   Command12           → "全描画" → draws every level in order
//   Picture1            → (the map) → the map canvas, zoomable
//   LabelsCheck, PointsCheck, ContinuousCheck → "数値ラベル", "測定値表示", "連続曲線" → the map options
//   Command20           → "入力データ修正" → back to the input window
//   Command18           → "散乱線分布クリア" → clears the drawn levels
//   Command15           → "散乱線分布データ保存" → saves the survey file
//   Check4              → "地図のみ印刷" → prints and saves the map without the sheet below it
//   Command19           → "散乱線分布図印刷" → prints the page
//   Command17           → "散乱線分布画像保存" → saves the page as PNG, PDF or SVG
//   Command16           → "終 了" → back to the start window, asking first when unsaved
//   PostingButton       → "掲示用印刷…" → prints the sheet posted at the room (A4 landscape)
//   MonotoneCheck       → "形状保存補間" → step ① runs the engine with the monotone method
//   GridCsvButton       → "補間格子をCSVで保存…" → saves the tenfold refined grid as CSV
//   CrossCheckCheck     → "交差検証" → rings the measured points the others predict badly
//   CompareButton       → "比較…" → opens the ratio map of this survey ÷ another saved survey
//   UnderlayLoadButton, UnderlayPlaceButton → "平面図の読み込み…", "平面図の位置合わせ…" → lay the
//                         room's drawing under the map, placed by two points, or place it again
//   EvaluationButton    → "線量評価..." → opens the evaluation window (the "線量評価" panel) beside
//                         the map window; its points are placed, dragged and deleted on the map
class Form5 : public FormWindow {
    Q_OBJECT
public:
    static Form5 &instance();

    static constexpr int LevelCount = 11;

    void Form_Load() override;

    // The survey in the window's first state, the one owner of it for every way a survey
    // reaches the map: its description, measured range and stored levels in the boxes, the
    // scale and fonts of the map and print page canvases, the layout drawn, step ① open and
    // the drawing commands locked. `survey` is the shared record, which the drawing reads.
    void showSurvey(SurveyRecord &survey, const MapShowOptions &options);
    // Shows the window ready for step ①, the focus on "補間計算処理".
    void present();
    // Step ②: reads both result files into DoseGrid and FineGrid limited to the measured range;
    // when both are complete, deletes them and enables the drawing commands with isodose
    // curves chosen; otherwise (NotFinished) the grids keep what they held. A file whose header
    // counts are not the survey's point counts is refused before anything changes (Mismatch).
    // Shows no message. A line that is no number fails as Broken, resultProblem() naming the
    // file and the line.
    ResultLoad loadResults();
    const QString &resultProblem() const { return m_resultProblem; }
    // Level k = 1 … 11 as its button draws it, without a message: the value of its box checked
    // strictly inside the measured range (a rejected value empties the box and zeroes the
    // level) and, in fill mode, below the level before it (OutOfOrder zeroes the level and keeps
    // the box), then its curve or band drawn on the map in its colour.
    LevelDrawOutcome drawLevel(int level);
    // The level drawLevel() drew last (its curve incomplete included), until another survey is
    // shown; nothing before.
    std::optional<LevelStroke> lastDrawnLevel() const { return m_composer.lastDrawn(); }
    // Marks the crossings of the last drawn level on the map; nothing when none was drawn.
    void repairCurveBreaks();
    // The same for `stroke`, a level drawn before (the batch mode mends every level it drew).
    void repairCurveBreaks(const LevelStroke &stroke);
    // Puts texts[k − 1] into level box k; boxes beyond the list are emptied.
    void setLevelTexts(const QStringList &texts);
    // "推奨レベル": the level boxes filled with the recommended levels of the survey's measured
    // values (the 1-2-5 steps, largest first), the boxes beyond them emptied; how many there are.
    int fillRecommendedLevels();
    QString levelText(int level) const;
    // Chooses curves or fill as the options "等線量(率)曲線" and "塗りつぶし" do.
    void chooseDisplayStyle(MapDisplayStyle style);
    MeasuredRange measuredRange() const;
    // What the map and its page show beyond the levels; the window starts with the remembered
    // options. Setting them shows them in the window's check boxes and on the page without
    // remembering them (the check boxes do): labels and continuous curves apply to the levels
    // drawn next, and the levels already drawn are drawn again at once when continuous curves are
    // switched or labels switched on (labels switched off go); the measured values show or go
    // at once; continuous curves disable "曲線の途切れ補修".
    void setPageOptions(const MapPageOptions &options);
    MapPageOptions pageOptions() const { return m_pageOptions; }
    // What the map shows: the composer that paints the map picture and records its scene.
    MapComposer &composer() { return m_composer; }
    // The print page of the survey as the map shows it now, drawn afresh on `page` (whose font
    // sizes are set) with the window's options.
    void composePrintPage(PagePicture &page) const;
    // "処理結果読込" has loaded the engine's results: the levels can be drawn.
    bool resultsLoaded() const;

    // The interpolation (Form5_Interpolation.cpp).
    // The method "形状保存補間" chooses for the next engine run; the results loaded name the
    // method of the run that made them.
    engine::InterpolationMethod chosenMethod() const;
    void chooseMethod(engine::InterpolationMethod method);
    // The loaded tenfold grid as "補間格子をCSVで保存…" writes it, without asking.
    SafeWriteOutcome saveRefinedGrid(const QString &path) const;
    // The measured points whose cross-check ratio lies outside ½…2, for the method of the
    // loaded results (before loading, the method chosen).
    std::vector<CrossCheck::Point> uncertainPoints() const;
    void GridCsvButton_Click();
    // "交差検証" ticked: rings around the uncertain points and a message naming them; unticked:
    // the rings go.
    void CrossCheckCheck_Click();

    // Level table (Form5.cpp).
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Option1_Click();
    void Option2_Click();
    // Enter in level box k (Text15 … Text25) moves the focus to its button.
    void LevelText_KeyDown(int level, int keyCode);

    // Engine run and result loading (Form5_Engine.cpp).
    void Command13_Click();
    void Command14_Click();

    // Curve-break repair and the bottom row (Form5_Housekeeping.cpp).
    void Command21_Click();
    void Command18_Click();
    void Command15_Click();
    void Command17_Click();
    void Command19_Click();
    void Command16_Click();
    // "掲示用印刷…": the sheet posted at the room, on A4 landscape (Form5_Posting.cpp).
    void PostingButton_Click();
    // "比較…": asks for another saved survey of the same grid and opens the window of the ratio
    // map (Form5_Comparison.cpp); a survey of another grid, or one that does not read, is refused
    // with a message, the differences drawn with are said before.
    void CompareButton_Click();
    // The window opened by "比較…" last, while it is open.
    ComparisonWindow *comparisonWindow() const { return m_comparisonWindow; }
    // The room's drawing under the map (Form5_Underlay.cpp).
    void UnderlayLoadButton_Click();
    void UnderlayPlaceButton_Click();
    // Return to the input window (Form5_Return.cpp).
    void Command20_Click();

    // The three-month evaluation (Form5_Evaluation.cpp). Every change is the survey's: it marks
    // the survey unsaved and draws the evaluation again.
    // "線量評価...": the evaluation window, beside the map window where the screen has room.
    void EvaluationButton_Click();
    // Opens the evaluation on a screen of available area `available`: a window beside the map
    // window (which moves over where both need it), or, on a screen too narrow for both, a
    // panel docked at the map window's right edge with the layout shrunk beside it. Every
    // opening places it anew, so that it never covers the map window's controls or its map.
    void openEvaluation(const QRect &available);
    // Closes the evaluation window, or the docked panel (its "閉じる").
    void closeEvaluation();
    // Places a point named `name` at `at` (canvas units); a point outside the surveyed area (the
    // rectangle of the measured points) is refused.
    EvaluationPointOutcome addEvaluationPoint(QPointF at, const QString &name);
    // Moves point `index` to `at`, kept inside the surveyed area.
    void moveEvaluationPoint(int index, QPointF at);
    void removeEvaluationPoint(int index);

protected:
    void Form_Unload(bool &cancel) override;

private:
    Form5();
    friend class SingleWindow<Form5>;

    void createDescription();
    void createInstructions();
    void createSteps();
    void createLevelTable();
    void createMapCanvas();
    void createBottomRow();
    void createMapOptions();
    void createEvaluation();
    void createPostingButton();
    void createInterpolationOptions();
    // The cross-check's rings on the map as "交差検証" says (taken off when it is not ticked).
    void showCrossCheckRings();
    void createCompareButton();
    void nameControls();
    void connectHandlers();

    // The survey's description in the read-only boxes: the ten fields the load handler shows, or
    // the whole description with each text's beginning in view and the whole text as tool tip.
    enum class DescriptionPart { LoadedFields, WholeSurvey };
    void showDescription(const SurveyRecord &survey, DescriptionPart part);
    // Step ① open, step ② and the drawing commands locked, as the window first shows.
    void lockDrawingCommands();
    // Shows why an engine run of "補間計算処理" failed; a successful run shows nothing.
    void engineFinished(QProcess &engine);
    // The handler of level button k: drawLevel(k) and its message or focus move.
    void drawLevelButton(int level);
    // A map option's check box was clicked: the options from the boxes, applied and remembered.
    void mapOptionClicked();
    // "曲線の途切れ補修" is usable with isodose curves chosen, results loaded and the curves not
    // continuous.
    void enableRepairCommand(bool curvesReady);

    QLineEdit *levelBox(int level) const { return m_levelBoxes[std::size_t(level - 1)]; }
    QPushButton *levelButton(int level) const { return m_levelButtons[std::size_t(level - 1)]; }

    // Left column: the survey's description, read-only.
    QLabel *Label4, *Label2, *Label21, *Label22, *Label23, *Label24, *Label6, *Label7, *Label5, *Label26,
        *Label25, *Label34, *Label35, *Label29, *Label27, *Label28, *Label18;
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text2, *Text1, *Text11, *Text7, *Text27, *Text14, *Text8,
        *Text13, *Text26;

    // Left column, below: how to draw the levels.
    QLabel *Label10, *Label13, *Label14, *Label19, *Label20, *Label15, *Label30, *Label31, *Label32;
    QLabel *Picture4;

    // Middle column: steps ① and ②, the measured range, step ③ with the level table.
    QLabel *Label11, *Label12, *Label3, *Label37, *Label9, *Label38, *Label1, *Label33;
    QPushButton *Command13, *Command14;
    QGroupBox *Frame1;
    QRadioButton *Option1, *Option2;
    Canvas *Picture7; // the colour swatches beside the level rows
    QLineEdit *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24,
        *Text25;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11;
    QPushButton *Command21, *Command12;
    QPushButton *RecommendedLevelsButton; // "推奨レベル", beside step ③

    // The map canvas.
    Canvas *Picture1;

    // Bottom row.
    QPushButton *Command20, *Command18, *Command15, *Command19, *Command17, *Command16;
    QCheckBox *Check4; // "地図のみ印刷", above the print and image commands
    // The room's drawing, under the map's lower left corner.
    QPushButton *UnderlayLoadButton, *UnderlayPlaceButton;
    // The map options, below the instructions.
    QCheckBox *LabelsCheck, *PointsCheck, *ContinuousCheck;

    MapPageOptions m_pageOptions;
    MapComposer m_composer;
    std::array<QLineEdit *, LevelCount> m_levelBoxes {};
    std::array<QPushButton *, LevelCount> m_levelButtons {};
    QString m_resultProblem;

    // The evaluation (Form5_Evaluation.cpp).
    // The record's evaluation in the panel, and drawn.
    void showEvaluation();
    // Takes the evaluation off the map and draws it again from the record: the points
    // always, the boundary lines and the points' figures once results are loaded.
    void drawEvaluation();
    void evaluationEdited(const DoseEvaluation &evaluation);
    // The record's evaluation changed on the map: unsaved, shown in the panel, drawn.
    void evaluationChangedOnMap();
    // The point chosen in the panel marked on the window's map (never on the page).
    void markChosenPoint();
    // The point whose marker lies under `at` (canvas units), −1 for none.
    int evaluationPointAt(QPointF at) const;
    // Map canvas units per screen pixel at the present zoom.
    double mapUnitsPerPixel() const;
    void mapMouseDown(Qt::MouseButton button, QPointF at);
    void mapMouseMoved(QPointF at);
    void mapMouseUp(Qt::MouseButton button, QPointF at);
    // The user's click at `at` in "評価点の追加": refused outside, else named and placed.
    void placeClickedPoint(QPointF at);
    QPushButton *EvaluationButton;
    QPushButton *PostingButton = nullptr;
    QCheckBox *MonotoneCheck = nullptr;
    QPushButton *GridCsvButton = nullptr;
    QCheckBox *CrossCheckCheck = nullptr;
    // The method of the engine run started last, which the results loaded next come from.
    engine::InterpolationMethod m_startedMethod = engine::InterpolationMethod::Spline;
    QPushButton *CompareButton = nullptr;
    ComparisonWindow *m_comparisonWindow = nullptr;
    QWidget *m_evaluationWindow = nullptr;
    QWidget *m_evaluationDock = nullptr; // the panel's place in this window on a narrow screen
    EvaluationPanel *m_evaluationPanel = nullptr;
    bool m_evaluationDocked = false;
    QSize m_undockedSize; // the window's size before the panel was docked
    int m_draggedPoint = -1; // the point being dragged, −1 for none
    QPointF m_dragOffset; // from the pointer to the dragged point's centre
    QPointF m_dragFrom; // where the dragged point was taken
    bool m_dragMoved = false;
};
