/*
 * Builds the dose map window from controls placed in twips, then draws dose levels on its map
 * through m_composer, which reads and writes the shared Survey() record. The constructor creates
 * every control before nameControls, connectHandlers and setPageOptions use them. Form_Load resets
 * the window for a survey: the swatches, the curve style, zeroed level values and only the
 * interpolation command usable. The level buttons, the all-levels button and the Enter key flow
 * all end in drawLevel, which asks the composer to add one level and stores its value in the
 * survey. composePrintPage lets the print page reuse the same scene and options.
 */
#include "windows/map/Form5.h"

#include "drawing/LevelColors.h"
#include "model/LevelSteps.h"
#include "model/SurveyRecord.h"
#include "scene/LayoutOverlayStyle.h"
#include "scene/PageComposer.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/Events.h"
#include "ui/NarrowedText.h"
#include "ui/RefusedText.h"
#include "windows/map/Form10.h"
#include "windows/map/VerticalPushButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Positions and sizes are in twips. Level row k starts at LevelRowTop + (k − 1) × LevelRowPitch,
// so row 3 starts at 6600, and the pitch exceeds the row height by 30 to leave a gap between rows.
constexpr int TextBoxHeight = 315;
constexpr int LevelRowTop = 5880;
constexpr int LevelRowPitch = 360;
constexpr int LevelRowHeight = 330;
constexpr int BottomRowTop = 10560;
constexpr int BottomRowHeight = 615;

QLabel *makeLabel(QWidget *parent, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, parent);
    FormWindow::placeTwips(label, left, top);
    return label;
}

// The description boxes made here are read-only, so only code sets their text.
QLineEdit *makeReadOnlyBox(QWidget *parent, int left, int top, int width, int height = TextBoxHeight)
{
    auto *box = new QLineEdit(parent);
    box->setReadOnly(true);
    FormWindow::placeTwips(box, left, top, width, height);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *button = new QPushButton(caption, parent);
    // Enter on a focused button presses it, as the keyboard flow of the level rows expects.
    button->setAutoDefault(true);
    FormWindow::placeTwips(button, left, top, width, height);
    return button;
}

// A small arrow of our own drawing that points from the instructions to the level table.
QPixmap pointerArrow()
{
    // Drawn at 32 × 32 pixels on a transparent ground, then centred in Picture4's 480-twip square.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 120, 20));
    const QPointF head[] = { { 4, 9 }, { 18, 9 }, { 18, 2 }, { 30, 16 }, { 18, 30 }, { 18, 23 }, { 4, 23 } };
    painter.drawPolygon(head, int(std::size(head)));
    return pixmap;
}

} // namespace

Form5 &Form5::instance()
{
    return SingleWindow<Form5>::get();
}

Form5::Form5()
    : m_composer(Survey())
{
    // Its own caption: a window created anew after the close box has it too.
    setWindowTitle(QStringLiteral("散乱線分布図"));
    // The create steps run before nameControls, connectHandlers and setPageOptions, which all use
    // the controls they make.
    setClientSizeTwips(18615, 11415);
    createDescription();
    createInstructions();
    createSteps();
    createLevelTable();
    createMapCanvas();
    createBottomRow();
    createMapOptions();
    createEvaluation();
    createPostingButton();
    createInterpolationOptions();
    createCompareButton();
    nameControls();
    connectHandlers();
    // The composer gets a lambda, so it reaches Picture1's picture when it calls it; Picture1
    // already exists here because createMapCanvas has run.
    m_composer.setPicture([this] { return &Picture1->picture(); });
    m_composer.setBetweenSteps(processPendingEvents);
    // Taken as they are: no survey is shown yet, so nothing needs redrawing.
    m_pageOptions = MapPageOptions::remembered();
    // m_pageOptions already equals the options, so setPageOptions finds nothing changed: it only
    // sets the check boxes and the repair command, and neither redraws nor removes labels.
    setPageOptions(m_pageOptions);
}

void Form5::createDescription()
{
    constexpr int LabelLeft = 480;
    constexpr int BoxLeft = 1800;
    constexpr int BoxWidth = 2535;
    constexpr int ShortBoxWidth = 1455;
    constexpr int UnitLeft = 3360;
    // Each caption sits 30 twips below its box's top so that the texts line up, e.g. box Text3 at
    // 240 and its caption at 270.
    auto row = [&](QLabel *&label, const QString &caption, QLineEdit *&box, int top, int width) {
        label = makeLabel(this, caption, LabelLeft, top + 30);
        box = makeReadOnlyBox(this, BoxLeft, top, width);
    };
    row(Label4, QStringLiteral("検査室名"), Text3, 240, BoxWidth);
    row(Label2, QStringLiteral("装置型名"), Text4, 720, BoxWidth);
    // Model names are often longer than the box. Its own font, as the window's, is scaled with it.
    Text4->setFont(makeFont(QStringLiteral("メイリオ"), 9));
    keepTextNarrowedToFit(*Text4);
    // Short boxes end at 1800 + 1455 = 3255, which leaves room for the unit label at UnitLeft
    // 3360.
    row(Label21, QStringLiteral("Ｘ線管電圧"), Text5, 1320, ShortBoxWidth);
    Label22 = makeLabel(this, QStringLiteral("kV"), UnitLeft, 1350);
    row(Label23, QStringLiteral("Ｘ線管電流"), Text6, 1800, ShortBoxWidth);
    Label24 = makeLabel(this, QStringLiteral("mA"), UnitLeft, 1830);
    row(Label6, QStringLiteral("照射形式"), Text2, 2280, BoxWidth);
    row(Label7, QStringLiteral("照射時間"), Text1, 2760, ShortBoxWidth);
    Label5 = makeLabel(this, QStringLiteral("秒"), UnitLeft, 2790);
    row(Label26, QStringLiteral("線束方向"), Text11, 3240, BoxWidth);
    row(Label25, QStringLiteral("ファントム"), Text7, 3720, BoxWidth);
    row(Label34, QStringLiteral("測定点床上"), Text27, 4200, ShortBoxWidth);
    Label35 = makeLabel(this, QStringLiteral("cm"), UnitLeft, 4230);
    row(Label29, QStringLiteral("測定機器"), Text14, 4680, BoxWidth);
    row(Label27, QStringLiteral("測定者"), Text8, 5160, BoxWidth);
    row(Label28, QStringLiteral("測定日"), Text13, 5640, BoxWidth);
    Label18 = makeLabel(this, QStringLiteral("このデータについてのコメント"), LabelLeft, 6120);
    Text26 = makeReadOnlyBox(this, LabelLeft, 6480, 3855, 495);
}

void Form5::createInstructions()
{
    Label10 = makeLabel(this, QStringLiteral("線量分布描画"), 1440, 7200);
    Label10->setFont(makeFont(QStringLiteral("メイリオ"), 12, true));
    // Resized after the bigger bold font is set, so the label's size fits its text.
    Label10->adjustSize();
    Label13 = makeLabel(this, QStringLiteral("右表の各色で表示する"), 720, 7800);
    Label14 = makeLabel(this, QStringLiteral("線量(率)を入力して"), 720, 8160);
    Label19 = makeLabel(this, QStringLiteral("描画"), 720, 8460);
    Label20 = makeLabel(this, QStringLiteral("ボタンを押して下さい"), 1440, 8520);
    Label15 = makeLabel(this, QStringLiteral("全描画"), 720, 8940);
    Label30 = makeLabel(this, QStringLiteral("ボタンを押すと"), 1800, 9000);
    Label31 = makeLabel(this, QStringLiteral("すべてのレベルを同時に"), 720, 9360);
    Label32 = makeLabel(this, QStringLiteral("表示させることができます"), 720, 9720);
    Picture4 = new QLabel(this);
    Picture4->setPixmap(pointerArrow());
    Picture4->setAlignment(Qt::AlignCenter);
    Picture4->setToolTip(QStringLiteral("次へ進もう"));
    placeTwips(Picture4, 4080, 8040, 480, 480);
}

void Form5::createSteps()
{
    constexpr int Left = 4560;
    constexpr int ButtonWidth = 2775;
    constexpr int ButtonHeight = 495;
    Label11 = makeLabel(this, QStringLiteral("ステップ ①"), Left, 240);
    Command13 = makeButton(this, QStringLiteral("補間計算処理"), Left, 600, ButtonWidth, ButtonHeight);
    Label12 = makeLabel(this, QStringLiteral("ステップ ②"), Left, 1320);
    Command14 = makeButton(this, QStringLiteral("処理結果読込"), Left, 1680, ButtonWidth, ButtonHeight);
    Label3 = makeLabel(this, QStringLiteral("最大値"), Left, 2520);
    // The label starts empty with a minimum width, so text set later is not cut to an empty
    // label's width; Form_Load clears it again.
    Label37 = makeLabel(this, QString(), 5520, 2520);
    Label37->setMinimumWidth(twipsToPixels(1215));
    Label9 = makeLabel(this, QStringLiteral("最小値"), Left, 3000);
    Label38 = makeLabel(this, QString(), 5520, 3000);
    Label38->setMinimumWidth(twipsToPixels(1215));
    Label1 = makeLabel(this, QString(), 6840, 2880);
    Label1->setMinimumWidth(twipsToPixels(900));
    Label33 = makeLabel(this, QStringLiteral("ステップ ③"), Left, 3720);
    // The three step titles share the bold 12-point font and are each resized to fit it.
    for (QLabel *title : { Label11, Label12, Label33 }) {
        title->setFont(makeFont(QStringLiteral("メイリオ"), 12, true));
        title->adjustSize();
    }

    // The radio buttons are children of Frame1, so their twip positions are measured inside the
    // frame.
    Frame1 = new QGroupBox(QStringLiteral("散乱線分布表示形式"), this);
    placeTwips(Frame1, Left, 4200, 2895, 1455);
    Option1 = new QRadioButton(QStringLiteral("等線量(率)曲線"), Frame1);
    placeTwips(Option1, 240, 420, 2535, 375);
    Option2 = new QRadioButton(QStringLiteral("塗りつぶし"), Frame1);
    placeTwips(Option2, 240, 900, 2535, 375);
}

void Form5::createLevelTable()
{
    // The swatch canvas spans the level column from LevelRowTop, 3975 twips high, the same height
    // as Command21 beside the rows.
    Picture7 = new Canvas(this);
    placeTwips(Picture7, 4560, LevelRowTop, 735, 3975);
    // The arrays list the named members in level order, so row k fills the kth named box and
    // button as well as the slots m_levelBoxes and m_levelButtons at k − 1.
    QLineEdit **boxes[LevelCount] = { &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21, &Text22,
        &Text23, &Text24, &Text25 };
    QPushButton **buttons[LevelCount] = { &Command1, &Command2, &Command3, &Command4, &Command5, &Command6,
        &Command7, &Command8, &Command9, &Command10, &Command11 };
    for (int k = 1; k <= LevelCount; ++k) {
        const int top = LevelRowTop + (k - 1) * LevelRowPitch;
        auto *box = new QLineEdit(this);
        placeTwips(box, 5280, top, 1035, LevelRowHeight);
        auto *button = makeButton(this, QStringLiteral("描画"), 6360, top, 840, LevelRowHeight);
        *boxes[k - 1] = box;
        *buttons[k - 1] = button;
        m_levelBoxes[std::size_t(k - 1)] = box;
        m_levelButtons[std::size_t(k - 1)] = button;
    }
    Command21 = new VerticalPushButton(QStringLiteral("曲線の途切れ補修"), this);
    Command21->setAutoDefault(true);
    placeTwips(Command21, 7230, LevelRowTop, 450, 3975);
    Command12 = makeButton(this, QStringLiteral("全描画"), 5280, 9960, 1920, 435);
    RecommendedLevelsButton = makeButton(this, QStringLiteral("推奨レベル"), 6000, 3660, 1455, 435);
}

void Form5::createMapCanvas()
{
    Picture1 = new Canvas(this);
    // The map spans 7800 to 18375 across and 240 to 10215 down; the options and buttons below it
    // start lower.
    placeTwips(Picture1, 7800, 240, 10575, 9975);
    Picture1->setZoomable(true);
    Picture1->setBackgroundColor(Qt::white);
    Picture1->setForeColor(Qt::black);
    Picture1->setFontName(QStringLiteral("メイリオ"));

    // The room layout overlay, named like its twins on the input canvas.
    styleLayoutOverlay(Picture1->picture(), { QColor(64, 64, 64), 2, 2 });
}

void Form5::createBottomRow()
{
    // Every bottom-row button shares BottomRowTop and BottomRowHeight and ends at 11175, within
    // the 11415-twip client height.
    Command20 = makeButton(this, QStringLiteral("入力データ修正"), 480, BottomRowTop, 2295, BottomRowHeight);
    Command18
        = makeButton(this, QStringLiteral("散乱線分布クリア"), 4800, BottomRowTop, 2655, BottomRowHeight);
    Command15
        = makeButton(this, QStringLiteral("散乱線分布データ保存"), 8160, BottomRowTop, 2655, BottomRowHeight);
    Command19
        = makeButton(this, QStringLiteral("散乱線分布図印刷"), 11160, BottomRowTop, 2655, BottomRowHeight);
    Command17
        = makeButton(this, QStringLiteral("散乱線分布画像保存"), 14160, BottomRowTop, 2655, BottomRowHeight);
    Command16 = makeButton(this, QStringLiteral("終 了"), 17160, BottomRowTop, 1215, BottomRowHeight);
    // The page option sits between the map and the print and image commands it applies to.
    Check4 = new QCheckBox(QStringLiteral("地図のみ印刷"), this);
    placeTwips(Check4, 11150, 10245, 1500, 300);
    // Last in the row below the map, which ends at the map's right edge.
    UnderlayLoadButton = makeButton(this, QStringLiteral("平面図の読み込み…"), 14230, 10230, 1965, 330);
    // Its right edge, 16285 + 2090 = 18375, equals the map's 7800 + 10575.
    UnderlayPlaceButton = makeButton(this, QStringLiteral("平面図の位置合わせ…"), 16285, 10230, 2090, 330);
}

void Form5::createMapOptions()
{
    constexpr int Top = 10080;
    constexpr int Height = 330;
    LabelsCheck = new QCheckBox(QStringLiteral("数値ラベル"), this);
    placeTwips(LabelsCheck, 480, Top, 1395, Height);
    PointsCheck = new QCheckBox(QStringLiteral("測定値表示"), this);
    placeTwips(PointsCheck, 1920, Top, 1395, Height);
    ContinuousCheck = new QCheckBox(QStringLiteral("連続曲線"), this);
    placeTwips(ContinuousCheck, 3360, Top, 1200, Height);
}

void Form5::setPageOptions(const MapPageOptions &options)
{
    // These changes are measured against the options in force, so they must be taken before
    // m_pageOptions is replaced below.
    const bool pointsChanged = options.points != m_pageOptions.points;
    const bool labelsDropped = m_pageOptions.labels && !options.labels;
    // The screen shows what the saved and printed page would hold (the page itself is drawn
    // afresh when it is printed or saved).
    const bool redraw = !m_composer.scene().levels.empty()
        && (options.continuous != m_pageOptions.continuous || (options.labels && !m_pageOptions.labels));
    m_pageOptions = options;
    m_composer.setOptions(options);
    Check4->setChecked(options.plain);
    LabelsCheck->setChecked(options.labels);
    PointsCheck->setChecked(options.points);
    ContinuousCheck->setChecked(options.continuous);
    // This comes after m_pageOptions is replaced, so the repair command follows the new continuous
    // option. It also needs the curves style and loaded results (Command12 enabled).
    enableRepairCommand(Option1->isChecked() && Command12->isEnabled());
    // A redraw takes the place of showMeasuredPoints; labels turned off are removed in either
    // case.
    if (redraw)
        m_composer.redraw();
    else if (pointsChanged)
        m_composer.showMeasuredPoints();
    if (labelsDropped)
        m_composer.removeCurveLabels();
}

void Form5::mapOptionClicked()
{
    // Built from all four check boxes, so one click passes every option, changed or not.
    MapPageOptions options;
    options.plain = Check4->isChecked();
    options.labels = LabelsCheck->isChecked();
    options.points = PointsCheck->isChecked();
    options.continuous = ContinuousCheck->isChecked();
    setPageOptions(options);
    options.remember();
    // The options may have cleared the annotations the evaluation lies among.
    drawEvaluation();
}

void Form5::enableRepairCommand(bool curvesReady)
{
    // Repair is offered only for curves that are ready, and never while the continuous option is
    // on.
    Command21->setEnabled(curvesReady && !m_pageOptions.continuous);
}

void Form5::connectHandlers()
{
    // Handlers are member pointers in level order, so button k calls Commandk_Click. The key
    // lambda captures k by value, so each box reports its own level.
    void (Form5::*const levelHandlers[LevelCount])()
        = { &Form5::Command1_Click, &Form5::Command2_Click, &Form5::Command3_Click, &Form5::Command4_Click,
              &Form5::Command5_Click, &Form5::Command6_Click, &Form5::Command7_Click, &Form5::Command8_Click,
              &Form5::Command9_Click, &Form5::Command10_Click, &Form5::Command11_Click };
    for (int k = 1; k <= LevelCount; ++k) {
        connect(levelButton(k), &QPushButton::clicked, this, levelHandlers[k - 1]);
        connectKeyDown(levelBox(k), [this, k](int keyCode) { LevelText_KeyDown(k, keyCode); });
    }
    connect(Command12, &QPushButton::clicked, this, &Form5::Command12_Click);
    connect(RecommendedLevelsButton, &QPushButton::clicked, this, &Form5::fillRecommendedLevels);
    connect(Option1, &QRadioButton::clicked, this, &Form5::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &Form5::Option2_Click);
    connect(Command13, &QPushButton::clicked, this, &Form5::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &Form5::Command14_Click);
    connect(Command21, &QPushButton::clicked, this, &Form5::Command21_Click);
    connect(Command20, &QPushButton::clicked, this, &Form5::Command20_Click);
    connect(Command18, &QPushButton::clicked, this, &Form5::Command18_Click);
    connect(Command15, &QPushButton::clicked, this, &Form5::Command15_Click);
    connect(Command19, &QPushButton::clicked, this, &Form5::Command19_Click);
    connect(Command17, &QPushButton::clicked, this, &Form5::Command17_Click);
    connect(UnderlayLoadButton, &QPushButton::clicked, this, &Form5::UnderlayLoadButton_Click);
    connect(UnderlayPlaceButton, &QPushButton::clicked, this, &Form5::UnderlayPlaceButton_Click);
    connect(Command16, &QPushButton::clicked, this, &Form5::Command16_Click);
    // All four options share mapOptionClicked, which rereads every box.
    for (QCheckBox *option : { Check4, LabelsCheck, PointsCheck, ContinuousCheck })
        connect(option, &QCheckBox::clicked, this, &Form5::mapOptionClicked);
}

void Form5::nameControls()
{
    // Object names equal the member names; this runs after every create step, so each pointer is
    // already set.
    const std::pair<QWidget *, const char *> controls[] = {
        { Label4, "Label4" },
        { Label2, "Label2" },
        { Label21, "Label21" },
        { Label22, "Label22" },
        { Label23, "Label23" },
        { Label24, "Label24" },
        { Label6, "Label6" },
        { Label7, "Label7" },
        { Label5, "Label5" },
        { Label26, "Label26" },
        { Label25, "Label25" },
        { Label34, "Label34" },
        { Label35, "Label35" },
        { Label29, "Label29" },
        { Label27, "Label27" },
        { Label28, "Label28" },
        { Label18, "Label18" },
        { Text3, "Text3" },
        { Text4, "Text4" },
        { Text5, "Text5" },
        { Text6, "Text6" },
        { Text2, "Text2" },
        { Text1, "Text1" },
        { Text11, "Text11" },
        { Text7, "Text7" },
        { Text27, "Text27" },
        { Text14, "Text14" },
        { Text8, "Text8" },
        { Text13, "Text13" },
        { Text26, "Text26" },
        { Label10, "Label10" },
        { Label13, "Label13" },
        { Label14, "Label14" },
        { Label19, "Label19" },
        { Label20, "Label20" },
        { Label15, "Label15" },
        { Label30, "Label30" },
        { Label31, "Label31" },
        { Label32, "Label32" },
        { Picture4, "Picture4" },
        { Label11, "Label11" },
        { Label12, "Label12" },
        { Label3, "Label3" },
        { Label37, "Label37" },
        { Label9, "Label9" },
        { Label38, "Label38" },
        { Label1, "Label1" },
        { Label33, "Label33" },
        { Command13, "Command13" },
        { Command14, "Command14" },
        { Frame1, "Frame1" },
        { Option1, "Option1" },
        { Option2, "Option2" },
        { Picture7, "Picture7" },
        { Command21, "Command21" },
        { Command12, "Command12" },
        { RecommendedLevelsButton, "RecommendedLevelsButton" },
        { Picture1, "Picture1" },
        { Command20, "Command20" },
        { Command18, "Command18" },
        { Command15, "Command15" },
        { Command19, "Command19" },
        { Command17, "Command17" },
        { UnderlayLoadButton, "UnderlayLoadButton" },
        { UnderlayPlaceButton, "UnderlayPlaceButton" },
        { Command16, "Command16" },
        { Check4, "Check4" },
        { LabelsCheck, "LabelsCheck" },
        { PointsCheck, "PointsCheck" },
        { ContinuousCheck, "ContinuousCheck" },
    };
    for (const auto &[control, name] : controls)
        control->setObjectName(QLatin1String(name));
    // Level box k is Text(14 + k), its button Command(k).
    for (int k = 1; k <= LevelCount; ++k) {
        levelBox(k)->setObjectName(QStringLiteral("Text%1").arg(14 + k));
        levelButton(k)->setObjectName(QStringLiteral("Command%1").arg(k));
    }
}

void Form5::Form_Load()
{
    SurveyRecord &r = Survey();
    Label37->clear();
    Label38->clear();
    Label1->setText(r.DoseUnit);
    showDescription(r, DescriptionPart::LoadedFields);

    // The swatches: box k beside level row k.
    Picture7->setScaleHeight(110);
    Picture7->setScaleWidth(30);
    Picture7->setScaleTop(0);
    Picture7->setScaleLeft(0);
    Picture7->clear();
    for (int k = 1; k <= LevelCount; ++k)
        Picture7->fillBox(QPointF(0, 10.0 * (k - 1)), QPointF(30, 10.0 * k), levelColor(k));

    // setChecked emits no clicked signal, so Option1_Click does not run; DisplayStyle is set here
    // to the curves value 0 by hand.
    Option1->setChecked(true);
    r.Window.DisplayStyle = 0;

    lockDrawingCommands();
    // The results are to be loaded afresh, and say then which method made them.
    r.RefinedBy = engine::InterpolationMethod::Spline;
    // Curve-break repair needs loaded results like the level buttons; the loading enables it.
    Command21->setEnabled(false);

    // Level values are indexed from 1, like the rows. All are zeroed, and the composer forgets the
    // levels it has drawn.
    for (int k = 1; k <= LevelCount; ++k)
        r.LevelValues[k] = 0;
    m_composer.forgetLevels();
}

void Form5::lockDrawingCommands()
{
    // Only Command13 stays enabled. Loading results and every level command are disabled, which
    // also makes resultsLoaded false until loading enables Command12.
    Command13->setEnabled(true);
    Command14->setEnabled(false);
    for (int k = 1; k <= LevelCount; ++k)
        levelButton(k)->setEnabled(false);
    Command12->setEnabled(false);
}

LevelDrawOutcome Form5::drawLevel(int level)
{
    SurveyRecord &r = Survey();
    r.Window.EditTool = -1;
    QLineEdit *box = levelBox(level);
    // DisplayStyle 1 means fill; any other value draws curves.
    const LevelDrawOutcome outcome = m_composer.addLevel(level, box->text(),
        r.Window.DisplayStyle.toInt() == 1 ? MapDisplayStyle::Fill : MapDisplayStyle::Curves);
    // The level value is stored whatever the status.
    r.LevelValues[level] = outcome.levelValue;
    // A number outside the range is emptied from its box; a text that is no number stays there
    // for correction.
    if (outcome.status == LevelDrawStatus::OutOfRange && !std::isnan(outcome.value))
        box->clear();
    return outcome;
}

void Form5::drawLevelButton(int level)
{
    const LevelDrawOutcome outcome = drawLevel(level);
    // Empty returns quietly. OutOfRange and OutOfOrder warn and keep the box for correction
    // without moving on. CurveIncomplete warns but moves on, like Drawn.
    switch (outcome.status) {
    case LevelDrawStatus::Empty:
        return;
    case LevelDrawStatus::OutOfRange:
        Dialogs().message(
            QStringLiteral(" 線量(率)が 最大値-最小値 の範囲から逸脱しています "), MessageStyle::Warning);
        keepForCorrection(levelBox(level));
        return;
    case LevelDrawStatus::OutOfOrder:
        // Both values show up to 7 significant digits. E.g. 50 typed after a previous level of 20
        // is out of order, since the levels must fall.
        Dialogs().message(
            QStringLiteral(" 線量(率) %1 が前のレベル %2 以上です。大きい順に入力して下さい ")
                .arg(QString::number(outcome.value, 'g', 7), QString::number(outcome.previousValue, 'g', 7)),
            MessageStyle::Warning);
        keepForCorrection(levelBox(level));
        return;
    case LevelDrawStatus::CurveIncomplete:
        Dialogs().message(QStringLiteral("この等線量曲線は正しく描けません。"), MessageStyle::Warning);
        break;
    case LevelDrawStatus::Drawn:
        break;
    }
    // Focus moves to the next box so that the Enter flow continues; the last level has no box
    // after it.
    if (level < LevelCount)
        levelBox(level + 1)->setFocus();
}

void Form5::repairCurveBreaks()
{
    // Nothing happens until a level has been drawn.
    if (const std::optional<LevelStroke> &last = m_composer.lastDrawn())
        repairCurveBreaks(*last);
}

void Form5::repairCurveBreaks(const LevelStroke &stroke)
{
    m_composer.repairBreaks(stroke);
}

void Form5::setLevelTexts(const QStringList &texts)
{
    // Boxes past the list are emptied and texts past LevelCount are dropped, e.g. four texts fill
    // boxes 1–4 and clear the rest.
    for (int k = 1; k <= LevelCount; ++k)
        levelBox(k)->setText(k <= texts.size() ? texts.at(k - 1) : QString());
}

int Form5::fillRecommendedLevels()
{
    const QStringList texts = recommendedLevelTexts(Survey());
    setLevelTexts(texts);
    // This counts the texts, which may be more than the boxes filled.
    return int(texts.size());
}

QString Form5::levelText(int level) const
{
    return levelBox(level)->text();
}

void Form5::chooseDisplayStyle(MapDisplayStyle style)
{
    // setChecked emits no clicked signal, so the handler is called here to record the style.
    if (style == MapDisplayStyle::Fill) {
        Option2->setChecked(true);
        Option2_Click();
    } else {
        Option1->setChecked(true);
        Option1_Click();
    }
}

bool Form5::resultsLoaded() const
{
    // The results are loaded when the level commands are usable.
    return Command12->isEnabled();
}

void Form5::composePrintPage(PagePicture &page) const
{
    // The print page takes the screen's scene and options, plus whether results are loaded.
    page.setPlain(m_pageOptions.plain);
    composePage(page, Survey(), m_composer.scene(), m_pageOptions, resultsLoaded());
}

MeasuredRange Form5::measuredRange() const
{
    return m_composer.measuredRange();
}

void Form5::Command1_Click()
{
    drawLevelButton(1);
}
void Form5::Command2_Click()
{
    drawLevelButton(2);
}
void Form5::Command3_Click()
{
    drawLevelButton(3);
}
void Form5::Command4_Click()
{
    drawLevelButton(4);
}
void Form5::Command5_Click()
{
    drawLevelButton(5);
}
void Form5::Command6_Click()
{
    drawLevelButton(6);
}
void Form5::Command7_Click()
{
    drawLevelButton(7);
}
void Form5::Command8_Click()
{
    drawLevelButton(8);
}
void Form5::Command9_Click()
{
    drawLevelButton(9);
}
void Form5::Command10_Click()
{
    drawLevelButton(10);
}
void Form5::Command11_Click()
{
    drawLevelButton(11);
}

void Form5::Command12_Click()
{
    // Each level goes through drawLevelButton, so every failing row warns on its own and empty
    // rows are skipped.
    for (int k = 1; k <= LevelCount; ++k)
        drawLevelButton(k);
}

void Form5::LevelText_KeyDown(int level, int keyCode)
{
    // Enter moves focus to the row's button. With autoDefault set, the next Enter presses it, and
    // drawLevelButton then moves focus to the next box.
    if (keyCode == EnterKeyCode)
        levelButton(level)->setFocus();
}

void Form5::Option1_Click()
{
    // Curves style; repair then depends only on the continuous option.
    Survey().Window.DisplayStyle = 0;
    enableRepairCommand(true);
}

void Form5::Option2_Click()
{
    Survey().Window.DisplayStyle = 1;
    // Filled bands offer no repair.
    Command21->setEnabled(false);
}
