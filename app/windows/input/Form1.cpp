/*
 * Builds the input window's controls and wiring. The constructor creates the step ① set-up panel,
 * the canvas, the point entry panel, the step ② layout tools, the step ③ condition panel and the
 * window commands. It then names the controls, connects the handlers and starts watching for
 * changes, and only after that adds the point table and the record panel. File-local helpers make
 * the editable combo boxes, the green step arrows and the bold step titles. hasGridSetUp reads the
 * grid state from a title label's visibility.
 */
#include "windows/input/Form1.h"

#include "ui/Canvas.h"
#include "windows/input/ToolButtonColors.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace {

// These heights are shared by the single-line text boxes and the buttons of every panel, in the
// same twips as the positions.
constexpr int TextBoxHeight = 375;
constexpr int ButtonHeight = 495;

// Makes an editable combo box, placed through the static FormWindow::placeTwips; the user may type
// a value that is not in the list.
QComboBox *makeComboBox(QWidget *parent, int left, int top, int width, int height)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typed text is taken as it is, not added
    FormWindow::placeTwips(combo, left, top, width, height);
    return combo;
}

// The step pointer: a right-pointing arrow of our own drawing.
QPixmap stepArrowPixmap()
{
    // A 32 × 32 transparent pixmap: the shaft runs from x 3 to 17 between y 11 and 21, and the
    // head runs from x 17 to its tip at (30, 16), spanning y 3 to 29, so the arrow is symmetric
    // about the middle row y 16.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(3, 11);
    arrow.lineTo(17, 11);
    arrow.lineTo(17, 3);
    arrow.lineTo(30, 16);
    arrow.lineTo(17, 29);
    arrow.lineTo(17, 21);
    arrow.lineTo(3, 21);
    arrow.closeSubpath();
    // A dark green outline 1.5 pixels wide over a lighter green fill.
    painter.setPen(QPen(QColor(0, 90, 40), 1.5));
    painter.setBrush(QColor(40, 170, 80));
    painter.drawPath(arrow);
    return pixmap;
}

// A label holding the arrow, centred in a 480 × 480 twip square, with the given tooltip.
QLabel *makeStepPointer(QWidget *parent, const QString &toolTip, int left, int top)
{
    auto *pointer = new QLabel(parent);
    pointer->setPixmap(stepArrowPixmap());
    pointer->setAlignment(Qt::AlignCenter);
    pointer->setToolTip(toolTip);
    FormWindow::placeTwips(pointer, left, top, 480, 480);
    return pointer;
}

// The step titles stand out in bold.
QLabel *asStepTitle(QLabel *title)
{
    title->setFont(makeFont(QStringLiteral("メイリオ"), 12, true));
    // adjustSize fits the label to its bold text; createLayoutTools reads Label35's width
    // afterwards to place "②" beside it.
    title->adjustSize();
    return title;
}

} // namespace

Form1 &Form1::instance()
{
    return SingleWindow<Form1>::get();
}

// The walk is constructed over the survey record's Measured field.
Form1::Form1()
    : m_walk(Survey().Measured)
{
    setClientSizeTwips(15975, 13560);
    // The panels come first: nameControls and connectHandlers below use the control pointers that
    // these calls set.
    createSetupPanel();
    createCanvas();
    createEntryPanel();
    createLayoutTools();
    createConditionPanel();
    createWindowCommands();
    // The keyboard path of every step ends on a button ("OK", "入力終了", "入力終了  次へ"):
    // Enter presses the focused button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    nameControls();
    connectHandlers();
    watchForChanges();
    // These are created after the auto-default loop, so any button made here is not reached by it.
    createPointTable();
    createRecordPanel();
}

// Each control's object name is its member name; the point table and record panel controls are not
// in this list.
void Form1::nameControls()
{
    FormWindow::nameControls({
        { Label30, "Label30" },
        { Label1, "Label1" },
        { Label9, "Label9" },
        { Label10, "Label10" },
        { Label11, "Label11" },
        { Label12, "Label12" },
        { Label40, "Label40" },
        { Label39, "Label39" },
        { Label18, "Label18" },
        { Text1, "Text1" },
        { Text2, "Text2" },
        { Text15, "Text15" },
        { Combo1, "Combo1" },
        { Command1, "Command1" },
        { Picture2, "Picture2" },
        { Picture1, "Picture1" },
        { Label5, "Label5" },
        { Label6, "Label6" },
        { Label2, "Label2" },
        { Label3, "Label3" },
        { Label13, "Label13" },
        { Label14, "Label14" },
        { Text9, "Text9" },
        { Text10, "Text10" },
        { Text11, "Text11" },
        { Command9, "Command9" },
        { Command19, "Command19" },
        { Command3, "Command3" },
        { Command4, "Command4" },
        { Picture3, "Picture3" },
        { Label35, "Label35" },
        { Label36, "Label36" },
        { Label7, "Label7" },
        { Command14, "Command14" },
        { Command13, "Command13" },
        { Command15, "Command15" },
        { Command11, "Command11" },
        { Command2, "Command2" },
        { Command5, "Command5" },
        { Command10, "Command10" },
        { Command12, "Command12" },
        { Command17, "Command17" },
        { Command18, "Command18" },
        { Command16, "Command16" },
        { UnderlayLoadButton, "UnderlayLoadButton" },
        { UnderlayPlaceButton, "UnderlayPlaceButton" },
        { Command20, "Command20" },
        { Label38, "Label38" },
        { Label33, "Label33" },
        { Label34, "Label34" },
        { Text12, "Text12" },
        { Text17, "Text17" },
        { Picture4, "Picture4" },
        { Label37, "Label37" },
        { Label19, "Label19" },
        { Label20, "Label20" },
        { Label21, "Label21" },
        { Label22, "Label22" },
        { Label23, "Label23" },
        { Label24, "Label24" },
        { Label26, "Label26" },
        { Label4, "Label4" },
        { Label25, "Label25" },
        { Label31, "Label31" },
        { Label32, "Label32" },
        { Label29, "Label29" },
        { Label28, "Label28" },
        { Label27, "Label27" },
        { Text3, "Text3" },
        { Text4, "Text4" },
        { Text5, "Text5" },
        { Text6, "Text6" },
        { Text7, "Text7" },
        { Text16, "Text16" },
        { Text14, "Text14" },
        { Text13, "Text13" },
        { Text8, "Text8" },
        { Frame3, "Frame3" },
        { Option12, "Option12" },
        { Option13, "Option13" },
        { Combo3, "Combo3" },
        { Combo2, "Combo2" },
        { Picture5, "Picture5" },
        { Command23, "Command23" },
        { Command6, "Command6" },
        { Command7, "Command7" },
        { Command22, "Command22" },
    });
}

void Form1::createSetupPanel()
{
    Label30 = asStepTitle(newLabel(QStringLiteral("ステップ①"), 360, 120));
    Label1 = newLabel(QStringLiteral("測定ポイント数（最大 25×25 ）"), 600, 480);
    // Each label sits 60 twips below its box's top (900 against 840), so its text lines up with
    // the text in the box.
    Label9 = newLabel(QStringLiteral("Ｘ軸方向"), 840, 900);
    Text1 = newTextBox(1920, 840, 975, TextBoxHeight);
    Label11 = newLabel(QStringLiteral("ポイント"), 2980, 900);
    Label10 = newLabel(QStringLiteral("Ｙ軸方向"), 840, 1260);
    Text2 = newTextBox(1920, 1200, 975, TextBoxHeight);
    Label12 = newLabel(QStringLiteral("ポイント"), 2980, 1260);
    Label40 = newLabel(QStringLiteral("メッシュ間隔"), 1080, 1620);
    Text15 = newTextBox(2400, 1560, 975, TextBoxHeight);
    Label39 = newLabel(QStringLiteral("cm"), 3460, 1620);
    Label18 = newLabel(QStringLiteral("単 位"), 600, 2130);
    Combo1 = makeComboBox(this, 1200, 2040, 1215, 465);
    Command1 = newButton(QStringLiteral("OK"), 2640, 2040, 1335, ButtonHeight);
    // The arrow stands right of OK: OK spans 2640 to 3975, and the arrow starts at 4440.
    Picture2 = makeStepPointer(this, QStringLiteral("次へ進む"), 4440, 2160);
}

void Form1::createCanvas()
{
    // The canvas is zoomable, with a white background, black drawing colour and メイリオ text, all set
    // before the first clear.
    Picture1 = new Canvas(this);
    placeTwips(Picture1, 5160, 360, 10575, 9975);
    Picture1->setZoomable(true);
    Picture1->setBackgroundColor(Qt::white);
    Picture1->setForeColor(Qt::black);
    Picture1->setFontName(QStringLiteral("メイリオ"));
    Picture1->clear();

    // The title texts stand centred over the empty canvas.
    Label5 = new QLabel(QStringLiteral("Kelvo"), Picture1);
    // makeFont's third argument is the bold flag, as asStepTitle uses it, so italic is set on a
    // copy of the resulting font.
    Label5->setFont(makeFont(QStringLiteral("Times New Roman"), 36, false));
    QFont italic = Label5->font();
    italic.setItalic(true);
    Label5->setFont(italic);
    Label5->setAlignment(Qt::AlignCenter);
    // The title is as wide as the canvas (10575 twips), so the centred text sits over the middle
    // of the canvas.
    placeTwips(Label5, 0, 3240, 10575, 1200);
    Label6 = new QLabel(QStringLiteral("散乱線分布図作成"), Picture1);
    Label6->setFont(makeFont(QStringLiteral("メイリオ"), 18));
    Label6->setAlignment(Qt::AlignCenter);
    placeTwips(Label6, 0, 4560, 10575, 720);
    // Mouse events pass through the titles, so a click where they lie still reaches the canvas and
    // Picture1_MouseDown.
    for (QLabel *title : { Label5, Label6 })
        title->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The room plan as overlay elements above the drawing, hidden until placed; the walk's marker
    // above them.
    Picture1->addRoomPlan();
    const QColor red(255, 0, 0);
    // The source dot is a filled red circle 16 across, with its bounds centred on the element's
    // own (0, 0).
    OverlayShape &dot = Picture1->shape(PlanElement::SourceDot);
    dot.setKind(OverlayShapeKind::Circle);
    dot.setBorderColor(red);
    dot.setFilled(true);
    dot.setFillColor(red);
    dot.setBounds(-8, -8, 16, 16);
    createWalkMarker();
    // Styles each plan element by its kind: lines red and 1 wide, boxes grey, notes in 14-point
    // black メイリオ; whatever its kind, each element starts invisible.
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.kind == PlanOverlayKind::Line) {
            OverlayLine &cross = Picture1->line(entry.element);
            cross.setColor(red);
            cross.setWidth(1);
        } else if (entry.isBox()) {
            // The room outline is lighter and thicker (grey 192, width 5) than the other boxes
            // (grey 64, width 2).
            const bool room = entry.element == PlanElement::Room;
            OverlayShape &box = Picture1->shape(entry.element);
            box.setBorderColor(room ? QColor(192, 192, 192) : QColor(64, 64, 64));
            box.setBorderWidth(room ? 5 : 2);
        } else if (entry.isNote()) {
            OverlayLabel &note = Picture1->label(entry.element);
            note.setFontName(QStringLiteral("メイリオ"));
            note.setFontSize(14);
            note.setColor(Qt::black);
        }
        Picture1->overlay(entry.element).setVisible(false);
    }
    // The loop sets only colours and widths; the ellipse element alone gets a shape kind here.
    Picture1->shape(PlanElement::Ellipse).setKind(OverlayShapeKind::Ellipse);
}

void Form1::createEntryPanel()
{
    Label2 = newLabel(QStringLiteral("各ポイント（右図）における線量(率)"), 600, 2700);
    Label13 = newLabel(QStringLiteral("Ｘ軸"), 840, 3060);
    Text9 = newTextBox(1320, 3000, 735, TextBoxHeight);
    Label14 = newLabel(QStringLiteral("Ｙ軸"), 840, 3420);
    Text10 = newTextBox(1320, 3360, 735, TextBoxHeight);
    // The dose box is taller (495) and sits between the index boxes' rows, with its top at 3120,
    // between their 3000 and 3360.
    Text11 = newTextBox(2160, 3120, 1215, 495);
    Label3 = newLabel(QString(), 3460, 3240);
    // The empty label gets a minimum width of 960 twips, converted to pixels, so the unit text put
    // there later has room.
    Label3->setMinimumWidth(twipsToPixels(960));
    Command9 = newButton(QStringLiteral("修 正"), 600, 3840, 1575, ButtonHeight);
    Command19 = newButton(QStringLiteral("未入力点補填"), 2400, 3840, 1575, ButtonHeight);
    Command3 = newButton(QStringLiteral("入力終了"), 600, 4440, 1575, ButtonHeight);
    Command4 = newButton(QStringLiteral("リセット"), 2760, 4440, 1215, ButtonHeight);
    // This arrow stands beside 入力終了 and リセット, at the same top, 4440.
    Picture3 = makeStepPointer(this, QStringLiteral("次へ進む"), 4440, 4440);
}

void Form1::createLayoutTools()
{
    Label35 = asStepTitle(newLabel(QStringLiteral("ステップ"), 360, 5280));
    // "②" is placed after "ステップ" at that title's pixel width turned into twips, plus a 60-twip
    // gap; at 15 twips per pixel, an 80-pixel title puts ② at 360 + 1200 + 60 = 1620.
    Label36 = asStepTitle(newLabel(QStringLiteral("②"), 360 + Label35->width() * TwipsPerPixel + 60, 5280));
    Label7 = new QLabel(
        QStringLiteral("Ｘ線診療室の範囲、撮影台Ｘ線源位置などを、右図上で設定して下さい"), this);
    // The long instruction wraps within its 3855 × 735 twip box.
    Label7->setWordWrap(true);
    placeTwips(Label7, 600, 5760, 3855, 735);
    Command20 = newButton(QStringLiteral("終了"), 3240, 6600, 1215, ButtonHeight);
    Picture4 = makeStepPointer(this, QStringLiteral("次へ進む"), 4440, 6600);

    // One row per layout tool: where to store the button, its UTF-8 caption and its place; every
    // tool uses ButtonHeight.
    const struct {
        QPushButton **button;
        const char *caption;
        int left, top, width;
    } tools[] = {
        { &Command14, "部屋の範囲", 5160, 10560, 1455 },
        { &Command13, "Ｘ線源位置", 6720, 10560, 1335 },
        { &Command15, "撮影台", 5160, 11160, 1455 },
        { &Command11, "四角形①", 6720, 11160, 1335 },
        { &Command2, "四角形②", 8160, 11160, 1335 },
        { &Command5, "四角形③", 9600, 11160, 1335 },
        { &Command10, "楕円形", 5160, 11760, 1455 },
        { &Command12, "文字列①", 6720, 11760, 1335 },
        { &Command17, "文字列②", 8160, 11760, 1335 },
        { &Command18, "文字列③", 9600, 11760, 1335 },
        { &Command16, "削除", 11160, 11760, 735 },
    };
    for (const auto &tool : tools) {
        *tool.button
            = newButton(QString::fromUtf8(tool.caption), tool.left, tool.top, tool.width, ButtonHeight);
        // Each tool starts in ToolAbsentColor, including 削除, which the line after the loop
        // recolours.
        setButtonColor(*tool.button, ToolAbsentColor);
    }
    setButtonColor(Command16, DeleteButtonColor);
    // The drawing buttons take the free slots right of Ｘ線源位置 on the first tool row (top 10560).
    UnderlayLoadButton = newButton(QStringLiteral("平面図の読み込み…"), 8160, 10560, 1900, ButtonHeight);
    UnderlayPlaceButton = newButton(QStringLiteral("平面図の位置合わせ…"), 10110, 10560, 1800, ButtonHeight);

    Label38 = newLabel(QStringLiteral("マウスカーソル位置"), 12840, 10560);
    Label33 = newLabel(QStringLiteral("X ="), 11955, 11040);
    Text12 = newTextBox(12480, 10980, 1095, 495);
    Label34 = newLabel(QStringLiteral("Y =                cm"), 13680, 11040);
    Text17 = newTextBox(14160, 10980, 1095, 495);
    // The cursor readouts are for display only and are right-aligned like numbers.
    for (QLineEdit *readout : { Text12, Text17 }) {
        readout->setReadOnly(true);
        readout->setAlignment(Qt::AlignRight);
        readout->raise(); // over the blank middle of "Y =  …  cm"
    }
}

void Form1::createConditionPanel()
{
    Label37 = asStepTitle(newLabel(QStringLiteral("ステップ③"), 360, 6960));
    // This arrow stands beside 入力終了  次へ, not beside the condition boxes: it ends at 5040, just
    // left of that button at 5160 on row 12600.
    Picture5 = makeStepPointer(this, QStringLiteral("次へ進もう"), 4560, 12600);

    Label19 = newLabel(QStringLiteral("検査室名"), 600, 7500);
    Text3 = newTextBox(1920, 7440, 2535, TextBoxHeight);
    Label20 = newLabel(QStringLiteral("装置型名"), 600, 7980);
    Text4 = newTextBox(1920, 7920, 2535, TextBoxHeight);
    Label21 = newLabel(QStringLiteral("Ｘ線管電圧"), 600, 8460);
    Text5 = newTextBox(1920, 8400, 1215, TextBoxHeight);
    Label22 = newLabel(QStringLiteral("kV"), 3220, 8460);
    Label23 = newLabel(QStringLiteral("Ｘ線管電流"), 600, 8940);
    Text6 = newTextBox(1920, 8880, 1215, TextBoxHeight);
    Label24 = newLabel(QStringLiteral("mA"), 3220, 8940);

    // Positions inside the frame are relative to it; the seconds box Text7 and its label belong to
    // the frame.
    Frame3 = new QGroupBox(QStringLiteral("照射モード"), this);
    placeTwips(Frame3, 600, 9360, 3855, 1095);
    Option12 = new QRadioButton(QStringLiteral("透視"), Frame3);
    placeTwips(Option12, 240, 360, 975, 300);
    Option13 = new QRadioButton(QStringLiteral("撮影"), Frame3);
    placeTwips(Option13, 240, 720, 975, 300);
    Text7 = new QLineEdit(Frame3);
    placeTwips(Text7, 1320, 480, 975, TextBoxHeight);
    Label26 = new QLabel(QStringLiteral("秒"), Frame3);
    placeTwips(Label26, 2400, 540);

    Label4 = newLabel(QStringLiteral("線束方向"), 600, 10620);
    // Editable combos for the beam direction and the phantom, so a value outside their lists may
    // be typed.
    Combo3 = makeComboBox(this, 2160, 10560, 1935, 405);
    Label25 = newLabel(QStringLiteral("ファントム"), 600, 11100);
    Combo2 = makeComboBox(this, 2160, 11040, 1935, 405);
    Label31 = newLabel(QStringLiteral("測定点 床上"), 600, 11580);
    Text16 = newTextBox(2160, 11520, 975, TextBoxHeight);
    Label32 = newLabel(QStringLiteral("cm"), 3220, 11580);
    Label29 = newLabel(QStringLiteral("測定機器"), 600, 12060);
    Text14 = newTextBox(2160, 12000, 2175, TextBoxHeight);
    Label28 = newLabel(QStringLiteral("測定日"), 600, 12540);
    Text13 = newTextBox(2160, 12480, 2175, TextBoxHeight);
    Label27 = newLabel(QStringLiteral("測定者"), 600, 13020);
    Text8 = newTextBox(2160, 12960, 2175, TextBoxHeight);
}

void Form1::createWindowCommands()
{
    // The four window-wide commands share the bottom row at top 12600, starting at the canvas's
    // left edge, 5160.
    Command23 = newButton(QStringLiteral("入力終了  次へ"), 5160, 12600, 2175, ButtonHeight);
    Command6 = newButton(QStringLiteral("データ暫定保存"), 8760, 12600, 1935, ButtonHeight);
    Command7 = newButton(QStringLiteral("暫定データ読込"), 11040, 12600, 1935, ButtonHeight);
    Command22 = newButton(QStringLiteral("すべて取り消し"), 13680, 12600, 1935, ButtonHeight);
}

void Form1::connectHandlers()
{
    // The text boxes get their click, key and lost-focus handlers through connectClick,
    // connectKeyDown and connectLostFocus.
    connectClick(Text1, [this] { Text1_Click(); });
    connectClick(Text2, [this] { Text2_Click(); });
    connectKeyDown(Text1, [this](int key) { Text1_KeyDown(key); });
    connectKeyDown(Text2, [this](int key) { Text2_KeyDown(key); });
    connectKeyDown(Text15, [this](int key) { Text15_KeyDown(key); });
    connectLostFocus(Text15, [this] { Text15_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // The unit chosen from the list or typed, not one set by the program.
    connect(Combo1, &QComboBox::textActivated, this, &Form1::takeDoseUnit);
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, &Form1::takeDoseUnit);

    connectClick(Text9, [this] { Text9_Click(); });
    connectClick(Text10, [this] { Text10_Click(); });
    connectClick(Text11, [this] { Text11_Click(); });
    connectKeyDown(Text9, [this](int key) { Text9_KeyDown(key); });
    connectKeyDown(Text10, [this](int key) { Text10_KeyDown(key); });
    connectKeyDown(Text11, [this](int key) { Text11_KeyDown(key); });
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command19, &QPushButton::clicked, this, &Form1::Command19_Click);

    connect(Picture1, &Canvas::mouseDown, this, &Form1::Picture1_MouseDown);
    connect(Picture1, &Canvas::mouseMoved, this, &Form1::Picture1_MouseMove);

    // Buttons whose click handler takes no argument are connected from one table of button and
    // member-function pairs.
    const std::pair<QPushButton *, void (Form1::*)()> buttons[] = {
        { Command14, &Form1::Command14_Click },
        { Command13, &Form1::Command13_Click },
        { Command15, &Form1::Command15_Click },
        { Command10, &Form1::Command10_Click },
        { Command11, &Form1::Command11_Click },
        { Command2, &Form1::Command2_Click },
        { Command5, &Form1::Command5_Click },
        { Command12, &Form1::Command12_Click },
        { Command17, &Form1::Command17_Click },
        { Command18, &Form1::Command18_Click },
        { Command16, &Form1::Command16_Click },
        { UnderlayLoadButton, &Form1::UnderlayLoadButton_Click },
        { UnderlayPlaceButton, &Form1::UnderlayPlaceButton_Click },
        { Command20, &Form1::Command20_Click },
        { Command23, &Form1::Command23_Click },
        { Command4, &Form1::Command4_Click },
        { Command22, &Form1::Command22_Click },
        { Command6, &Form1::Command6_Click },
        { Command7, &Form1::Command7_Click },
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);

    // The condition boxes' key handlers are connected through connectKeyDown, like the others.
    const std::pair<QLineEdit *, void (Form1::*)(int)> conditionBoxes[] = {
        { Text3, &Form1::Text3_KeyDown },
        { Text4, &Form1::Text4_KeyDown },
        { Text5, &Form1::Text5_KeyDown },
        { Text6, &Form1::Text6_KeyDown },
        { Text7, &Form1::Text7_KeyDown },
        { Text16, &Form1::Text16_KeyDown },
        { Text14, &Form1::Text14_KeyDown },
        { Text13, &Form1::Text13_KeyDown },
        { Text8, &Form1::Text8_KeyDown },
    };
    for (const auto &[box, handler] : conditionBoxes)
        connectKeyDown(box, [this, handler = handler](int key) { (this->*handler)(key); });
    // Both option handlers have empty bodies, as the header defines them.
    connect(Option12, &QRadioButton::clicked, this, &Form1::Option12_Click);
    connect(Option13, &QRadioButton::clicked, this, &Form1::Option13_Click);
}

bool Form1::hasGridSetUp() const
{
    // The flag is Label5's hidden state alone; nothing else records the set-up, so hiding or
    // showing that title changes the answer.
    return Label5->isHidden();
}

void Form1::setInputCanvasFontSize(double points)
{
    // The canvas and each note in PlanNotes take the same size.
    Picture1->setFontSize(points);
    for (PlanElement note : PlanNotes)
        Picture1->label(note).setFontSize(points);
}
