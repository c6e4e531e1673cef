#pragma once

#include "input/CanvasGridScale.h"
#include "ui/FormWindow.h"

#include <QPointF>

#include <vector>

class Canvas;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The input window. Step ①: grid set-up and the dose of every grid point (with correction and
// the missing-point fill); step ②: the room layout drawn on the input canvas; step ③: the
// exposure conditions, then the hand-off to the map window. Controls keep the names the rest of
// the program refers to them by; the handlers are spread over one file per concern.
class Form1 : public FormWindow
{
    Q_OBJECT
public:
    static Form1 &instance();

    // Font sizes the grid set-up gives the three canvases and their text strings.
    struct CanvasFontSizes
    {
        double inputCanvas, inputNotes, mapCanvas, mapNotes, printCanvas, printNotes;
    };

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
    QPushButton *Command14, *Command13, *Command15, *Command11, *Command2, *Command5, *Command10,
        *Command12, *Command17, *Command18, *Command16, *Command20;
    QLabel *Label38, *Label33, *Label34;
    QLineEdit *Text12, *Text17;
    QLabel *Picture4;

    // Step ③: exposure conditions.
    QLabel *Label37, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label26, *Label4,
        *Label25, *Label31, *Label32, *Label29, *Label28, *Label27;
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7, *Text16, *Text14, *Text13, *Text8;
    QGroupBox *Frame3;
    QRadioButton *Option12, *Option13;
    QComboBox *Combo3, *Combo2;
    QLabel *Picture5;

    // Window-wide commands.
    QPushButton *Command23, *Command6, *Command7, *Command22;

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

    // The canvas click: point picking in step ①, the layout tools in step ②.
    void Picture1_MouseDown(Qt::MouseButton button, QPointF user);
    void Picture1_MouseMove(QPointF user);

    // The input, map and print page canvases, in that order: every layout change and the
    // grid set-up apply to all three.
    std::vector<Canvas *> layoutCanvases() const;

    // The canvas part of the grid set-up for mx × my mesh intervals: the user scale of the
    // three canvases and the survey's scale fields and ratios, the fonts, then clearing, the
    // mesh, the grid marks and the axis captions. Also used to rebuild the input window from a
    // saved survey (with other font sizes).
    void setUpGridCanvases(double mx, double my, const CanvasFontSizes &fonts);
    static CanvasFontSizes gridSetupFontSizes(double mx, double my);
    // The axis captions of the input canvas.
    void drawAxisCaptions();
    // The label of an entered point: its circle and value (the label area cleared first).
    void drawPointLabel(int i, int j, double value);
    // Puts the red marker on grid point (i, j) and shows it.
    void moveMarkerTo(double i, double j);

private:
    Form1();
    friend class SingleWindow<Form1>;

    void createSetupPanel();
    void createCanvas();
    void createEntryPanel();
    void createLayoutTools();
    void createConditionPanel();
    void createWindowCommands();
    void connectHandlers();

    void clearPointLabelArea(int i, int j);
    // The grid point named by Text9/Text10, if they hold indices of the grid.
    bool readCurrentPoint(int &i, int &j);
    bool isGridIndex(double value, double last) const;
    void showIndexRangeMessage();
    void advanceToNextPoint(int i, int j);
    void pickPoint(QPointF user);
    void openLayoutStep();
};
