#pragma once

#include "model/CanvasGridScale.h"
#include "model/PointWalk.h"
#include "model/RoomPlan.h"
#include "model/ValueGrid.h"
#include "ui/FormWindow.h"

#include <QPointF>
#include <QRect>

#include <utility>
#include <vector>

class Canvas;
class OverlayShape;
class PointTableWindow;
class RecordPanel;
struct MeasurementRecord;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The input window. Step ①: grid set-up and the dose of every grid point (with correction and
// the missing-point fill); step ②: the room layout drawn on the input canvas; step ③: the
// exposure conditions, then the hand-off to the map window. The controls are private; other
// windows use its intents (InputIntents.h), and each control carries its design name as object
// name. The handlers are spread over one file per concern.
//
// Controls (name → caption → what it is for):
//   Label30                → "ステップ①" → the title of step ①
//   Label1                 → "測定ポイント数（最大 25×25 ）" → the heading of the grid set-up
//   Label9, Text1, Label11 → "Ｘ軸方向" … "ポイント" → the number of points along X
//   Label10, Text2, Label12 → "Ｙ軸方向" … "ポイント" → the number of points along Y
//   Label40, Text15, Label39 → "メッシュ間隔" … "cm" → the mesh spacing in cm
//   Label18, Combo1        → "単 位" → the dose unit
//   Command1               → "OK" → sets the grid up
//   Picture2 … Picture5    → (green arrows, "次へ進む", "次へ進もう") → point to the next step
//   Picture1               → (the input canvas) → grid, point labels and room plan; a click picks
//                            a point in step ① and places the plan in step ②
//   Label5, Label6         → "Kelvo", "散乱線分布図作成" → the titles over the canvas before the
//                            grid set-up
//   Label2                 → "各ポイント（右図）における線量(率)" → the heading of the point entry
//   Label13, Text9, Label14, Text10 → "Ｘ軸", "Ｙ軸" → the indices of the current point
//   Text11, Label3         → (the value, the unit) → the dose(rate) of the current point
//   Command9               → "修 正" → corrects the point the index boxes name
//   Command19              → "未入力点補填" → fills the points without a value
//   Command3               → "入力終了" → ends the point entry and opens step ②
//   Command4               → "リセット" → back to the grid set-up, every value given up
//   PointTableButton       → "表で入力・確認" → the table of every point value
//   Label35, Label36       → "ステップ", "②" → the title of step ②
//   Label7                 → "Ｘ線診療室の範囲、撮影台Ｘ線源位置などを、右図上で設定して下さい"
//                            → the instruction of step ②
//   Command14, Command13, Command15, Command10 → "部屋の範囲", "Ｘ線源位置", "撮影台", "楕円形"
//                            → the layout tool of the room, the source, the table, the ellipse
//   Command11, Command2, Command5 → "四角形①", "四角形②", "四角形③" → the tools of the rectangles
//   Command12, Command17, Command18 → "文字列①", "文字列②", "文字列③" → the tools of the text
//                            strings (each asks for its text)
//   Command16              → "削除" → removes the element of the current tool
//   UnderlayLoadButton     → "平面図の読み込み…" → lays the room's drawing (an image or a PDF
//                            page) under the canvas, placed by two points
//   UnderlayPlaceButton    → "平面図の位置合わせ…" → places the drawing again
//   Label38, Label33, Text12, Label34, Text17 → "マウスカーソル位置", "X =", "Y =                cm"
//                            → where the mouse is on the canvas, in cm from point (0, 0)
//   Command20              → "終了" → ends step ② and opens step ③
//   Label37                → "ステップ③" → the title of step ③
//   Label19, Text3         → "検査室名" → the room
//   Label20, Text4         → "装置型名" → the X-ray unit
//   Label21, Text5, Label22 → "Ｘ線管電圧" … "kV" → the tube voltage
//   Label23, Text6, Label24 → "Ｘ線管電流" … "mA" → the tube current
//   Frame3, Option12, Option13, Text7, Label26 → "照射モード", "透視", "撮影" … "秒" → the
//                            exposure mode and time
//   Label4, Combo3         → "線束方向" → the beam direction
//   Label25, Combo2        → "ファントム" → the phantom
//   Label31, Text16, Label32 → "測定点 床上" … "cm" → the measurement height above the floor
//   Label29, Text14        → "測定機器" → the instrument
//   Label28, Text13        → "測定日" → the date of the survey
//   Label27, Text8         → "測定者" → the person who measured
//   RecordButton, RecordPanel → "測定記録" → the fields of the measurement record over the canvas
//   Command23              → "入力終了  次へ" → writes the work files and opens the map window
//   Command6               → "データ暫定保存" → saves the unfinished input (Form8)
//   Command7               → "暫定データ読込" → loads unfinished input (Form9)
//   Command22              → "すべて取り消し" → gives the survey up, back to the start window
class Form1 : public FormWindow {
    Q_OBJECT
public:
    static Form1 &instance();

    // A new survey from the start window: the canvas cleared, the survey prepared (InitSurvey),
    // the window shown with the cursor in the first grid set-up box.
    void startNewSurvey();
    // The window part of InitSurvey: the choice lists and default texts of the exposure
    // conditions, the window as before the grid set-up, the text strings at (10, 10).
    void showInitialValues();

    // What a click on the input canvas does (the survey's EditTool): nothing, point selection,
    // or the layout tool of a room-plan element.
    enum Tool {
        NoTool = PlanTool::None,
        PointTool = 0,
        SourceTool = PlanTool::Source,
        RoomTool = PlanTool::Room,
        TableTool = PlanTool::Table,
        EllipseTool = PlanTool::Ellipse,
        Rect1Tool = PlanTool::Rect1,
        Rect2Tool = PlanTool::Rect2,
        Rect3Tool = PlanTool::Rect3,
        Note1Tool = PlanTool::Note1,
        Note2Tool = PlanTool::Note2,
        Note3Tool = PlanTool::Note3,
    };

    // Grid set-up (Form1_Grid.cpp).
    void Text1_Click();
    void Text2_Click();
    void Text1_KeyDown(int keyCode);
    void Text2_KeyDown(int keyCode);
    void Text15_KeyDown(int keyCode);
    void Text15_LostFocus();
    void Command1_Click();

    // Point dose entry, correction and fill (Form1_Doses.cpp).
    void Text9_Click();
    void Text10_Click();
    void Text11_Click();
    void Text9_KeyDown(int keyCode);
    void Text10_KeyDown(int keyCode);
    void Text11_KeyDown(int keyCode);
    void Command9_Click();
    void Command3_Click();
    void Command19_Click();

    // What storing the typed dose(rate) of one grid point did.
    enum class DoseEntry {
        Stored, // the value is in both members of the point and its label is drawn
        Cleared, // the text was empty: the point is not entered (−1) and its label erased
        Negative, // " 入力値が不正です！" shown; nothing changed
        NotANumber, // not one number: " 入力値が不正です！" shown; nothing changed
        TooLarge, // a million or more, too large for "B2F.dat": message shown; nothing changed
        NotAPoint, // (i, j) is not a grid point: the index range message shown; nothing changed
    };
    // Stores `text`, as the user typed it, as the dose(rate) of grid point (i, j), with the
    // messages of the dose box. The box, the marker and the walk are the caller's.
    DoseEntry storeTypedDose(int i, int j, const QString &text);

    // Layout editor (Form1_Layout.cpp). The canvas click picks a point in step ① and applies
    // the current layout tool in step ②.
    void Command14_Click();
    void Command13_Click();
    void Command15_Click();
    void Command10_Click();
    void Command11_Click();
    void Command2_Click();
    void Command5_Click();
    void Command12_Click();
    void Command17_Click();
    void Command18_Click();
    void Command16_Click();
    void Command20_Click();
    void Picture1_MouseDown(Qt::MouseButton button, QPointF user);
    void Picture1_MouseMove(QPointF user);

    // The room's drawing under the canvas (Form1_Underlay.cpp).
    void UnderlayLoadButton_Click();
    void UnderlayPlaceButton_Click();

    // Exposure conditions (Form1_Conditions.cpp).
    void Text3_KeyDown(int keyCode);
    void Text4_KeyDown(int keyCode);
    void Text5_KeyDown(int keyCode);
    void Text6_KeyDown(int keyCode);
    void Text7_KeyDown(int keyCode);
    void Text16_KeyDown(int keyCode);
    void Text14_KeyDown(int keyCode);
    void Text13_KeyDown(int keyCode);
    void Text8_KeyDown(int keyCode);
    void Option12_Click() { }
    void Option13_Click() { }
    // Copies the condition boxes into the survey record (also before a provisional save).
    void takeExposureConditions();

    // The measurement record of step ③ (Form1_Record.cpp).
    void showMeasurementRecord(const MeasurementRecord &record);
    void takeMeasurementRecord();

    // Completion and hand-off to the map window (Form1_Completion.cpp).
    void Command23_Click();

    // Provisional save and load: the dialogs Form8 and Form9 (Form1_ProvisionalFiles.cpp).
    void Command6_Click();
    void Command7_Click();

    // Rebuilding the window from the survey record and its grid with every step open
    // (Form1_Restore.cpp), after a provisional load ("OK" and the unit stay open) and on the
    // return from the map window (the whole set-up locked); the point counts are grey in both.
    enum class RestoreSource { ProvisionalFile, MapWindow };
    void restoreFromSurvey(RestoreSource source);
    // A survey opened from a file without canvas scale (".bnp"): the input canvas takes the
    // scale and font size computed for it, and so do its text strings.
    void showOpenedSurveyCanvas(const CanvasGridScale &scale, double fontSize);

    // Reset and cancel-all (Form1_Reset.cpp).
    void Command4_Click();
    void Command22_Click();
    // The window and the input-phase record fields as before the grid set-up: every grid value
    // not entered, the set-up boxes open, everything of the later steps hidden or disabled.
    // Shared by a new survey and a reset.
    void resetToGridSetup();

    // The recovery copy (Form1_Recovery.cpp). Every change of the window asks for a write, done
    // at most once a second by a timer; keepRecoveryCopy writes it now (when a survey with its
    // grid set up is on the screen), dropRecoveryCopy ends the survey's copy at a normal end.
    void keepRecoveryCopy();
    void dropRecoveryCopy();

    // The table of the point values (Form1_Table.cpp), opened by "表で入力・確認" while the point
    // entry of step ① is open. Opening it opens the step's commands as passing the last point
    // does: the table shows every point at once.
    void openPointTable();
    PointTableWindow &pointTable() const { return *m_pointTable; }
    // The point entry of step ①: values, current point and undo history, shown by the dose box,
    // the marker, the point labels and the table alike.
    PointWalk &pointWalk() { return m_walk; }
    // The entered values of the grid points (empty before the grid set-up).
    ValueGrid pointValues() const;
    // Whether values may be changed: the point entry of step ① is open (also after the walk).
    bool pointEntryOpen() const;
    // Undoes (or redoes) the last step of the point values while the entry is open.
    void undoPointStep(bool redo);
    // Where the input canvas is on the screen (global coordinates).
    QRect canvasScreenArea() const;
    // Makes (i, j) the current point of the walk, as a click on the canvas does (the focus stays
    // where it is).
    void selectPoint(int i, int j);
    // Sets the grid up anew for pointsX × pointsY points with the spacing and unit as they are;
    // false (nothing done) when the set-up is locked (after a return from the map) or a value was
    // entered.
    bool setUpEmptyGrid(int pointsX, int pointsY);

signals:
    // The mesh spacing of the grid was changed after its set-up.
    void meshSpacingChanged();

protected:
    void Form_Unload(bool &cancel) override;

private:
    Form1();
    friend class SingleWindow<Form1>;

    // Whether a grid was set up with "OK" (or rebuilt from a file or the map): the title texts
    // over the empty canvas are gone.
    bool hasGridSetUp() const;
    // The user scale of the grid on the input canvas, and CanvasRatioA/B; returns the scale.
    CanvasGridScale applyGridScale(double mx, double my);
    void setCanvasScale(const CanvasGridScale &scale);
    // The font size of the input canvas and of its three text strings.
    void setInputCanvasFontSize(double points);

    // Step ①: grid set-up.
    QLabel *Label30, *Label1, *Label9, *Label10, *Label11, *Label12, *Label40, *Label39, *Label18;
    QLineEdit *Text1, *Text2, *Text15;
    QComboBox *Combo1;
    QPushButton *Command1;
    QLabel *Picture2;

    // The input canvas and the title texts shown on it before the grid set-up.
    Canvas *Picture1;
    QLabel *Label5, *Label6;

    // Step ①: point dose entry.
    QLabel *Label2, *Label3, *Label13, *Label14;
    QLineEdit *Text9, *Text10, *Text11;
    QPushButton *Command9, *Command19, *Command3, *Command4;
    QLabel *Picture3;

    // Step ②: layout tools, cursor readout, end of the step.
    QLabel *Label35, *Label36, *Label7;
    QPushButton *Command14, *Command13, *Command15, *Command11, *Command2, *Command5, *Command10, *Command12,
        *Command17, *Command18, *Command16, *Command20;
    QLabel *Label38, *Label33, *Label34;
    QLineEdit *Text12, *Text17;
    QLabel *Picture4;
    QPushButton *UnderlayLoadButton, *UnderlayPlaceButton;

    // Step ③: exposure conditions.
    QLabel *Label37, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label26, *Label4, *Label25,
        *Label31, *Label32, *Label29, *Label28, *Label27;
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text16, *Text14, *Text13, *Text8;
    QGroupBox *Frame3;
    QRadioButton *Option12, *Option13;
    QComboBox *Combo3, *Combo2;
    QLabel *Picture5;

    // Window-wide commands.
    QPushButton *Command23, *Command6, *Command7, *Command22;

    // The table of the point values and its button below the canvas.
    QPushButton *m_pointTableButton = nullptr;
    PointTableWindow *m_pointTable = nullptr;
    void createPointTable();

    // The measurement record's button and panel (Form1_Record.cpp).
    QPushButton *m_recordButton = nullptr;
    RecordPanel *m_recordPanel = nullptr;
    void createRecordPanel();
    // The method the survey in the boxes suggests.
    QString proposedMethod() const;

    // The canvas part of the grid set-up for mx × my mesh intervals: the user scale of the
    // input canvas and the survey's scale fields and ratios, the fonts of the canvas and of its
    // text strings, then clearing, the mesh, the grid marks and the axis captions. Also used to
    // rebuild the input window from a saved survey (with other font sizes). The map and the
    // print page take the scale and the room plan from the survey when the map is drawn.
    void setUpGridCanvas(double mx, double my, double canvasFontSize, double noteFontSize);
    // PointCountX/Y and MeshCountX/Y (interval counts) from the point counts in Text1/Text2,
    // not checked; returns the interval counts, NaN for a box that holds no number (its record
    // fields then stay as they were).
    std::pair<double, double> takePointCounts();
    // MeshSpacingCm from Text15; a text that is not one number above 0 is refused with a
    // message and left selected in the box (false).
    bool takeMeshSpacing();
    // MeshSpacingCm, telling the table when it changed.
    void putMeshSpacing(double spacingCm);
    // DoseUnit and the unit beside the dose box from Combo1, whenever the user changes it.
    void takeDoseUnit();
    // The axis captions of the input canvas.
    void drawAxisCaptions();
    // The canvas drawn again over the survey's drawing: the drawing, mesh, grid marks, axis
    // captions and point labels (the room plan lies above them all).
    void redrawCanvasOverUnderlay();
    // The label of an entered point: its circle and value, drawn over what the canvas shows.
    void drawPointLabel(int i, int j, const MeasuredPoint &point);
    // The red marker of the walk's current point on the input canvas (the source has its own dot).
    OverlayShape &walkMarker() const;
    void createWalkMarker();
    // Shows what changed in the walk: stored values and labels, the current point's indices, value
    // and marker, the step's commands once the walk has ended.
    void showWalkUpdate(const PointWalk::Update &update);
    void showCurrentPoint();
    // Redraws the axis captions and every point label over what the canvas shows.
    void redrawPointLabels();
    // A new walk over the values of the survey record, paused at `start` or else at the first
    // missing point (the last point when none is missing); the focus in the dose box.
    void restartWalkFromRecord(std::optional<GridPoint> start);
    // Reads a typed dose(rate) with the messages of the dose box; `point` is set for Stored and
    // Cleared (a value, a point not measured or below the limit, or no value).
    DoseEntry readTypedDose(const QString &text, MeasuredPoint &point);

    // The tool button of a layout element (nullptr for a code without one).
    QPushButton *toolButton(int tool) const;

    void nameControls();

    void createSetupPanel();
    void createCanvas();
    void createEntryPanel();
    void createLayoutTools();
    void createConditionPanel();
    void createWindowCommands();
    void connectHandlers();
    void watchForChanges();
    void noteChange();

    QTimer *m_recoveryTimer = nullptr;
    PointWalk m_walk;
    // The text the dose box was given for the current point's value.
    QString m_shownDose;

    void clearPointLabelArea(int i, int j);
    // The grid point named by Text9/Text10, if they hold indices of the grid.
    bool readCurrentPoint(int &i, int &j);
    bool isGridIndex(double value, double last) const;
    void takeIndex(QLineEdit *indexBox, bool alongX, QLineEdit *nextBox);
    void showIndexRangeMessage();
    // "修 正", "未入力点補填" and "入力終了": opened once every point has been passed or is shown
    // in the table.
    void openPointCommands();
    // Shows "　未入力点があります !! " naming the first grid point without a value, in the
    // order of the walk; false when every point holds one.
    bool reportMissingPoint();
    void pickPoint(QPointF user);
    void openLayoutStep();

    void chooseShapeTool(int tool);
    void chooseNoteTool(int tool);
    void placeSource(double x, double y);
    void placeSourceAt(float x, float y);
    void placeRoomCorner(float x, float y);
    void placeBoxCorner(int tool, float x, float y);
    void stretchBoxTo(int tool, float x, float y);
    void centreEllipseAt(float x, float y);
    void placeNoteAt(int tool, float x, float y);

    void openConditionStep();
    // The question of "すべて取り消し" (No is the default); true when the user gives the survey up.
    bool confirmCancelAll();
    // The steps of the hand-off that can fail; false after the failure message.
    bool writeAndReadBackWorkFiles();
};
