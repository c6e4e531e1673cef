// A survey from the first click to the printed map and back from its data file, driven through
// the real windows with keys and clicks, the real engine and a scripted dialog service.
#include "Controls.h"
#include "DataFileWindowClicks.h"
#include "FakeDialogService.h"
#include "MapLevelControls.h"
#include "drawing/LevelColors.h"
#include "model/EngineProgram.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DirListBox.h"
#include "windows/files/Form3.h"
#include "windows/input/Form1.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"
#include "windows/start/Form7.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int PointsX = 7;
constexpr int PointsY = 6;

// Dose rates (μSv/h) by row (Y index) and column (X index), highest at the X-ray source at
// grid point (3, 2). The user types three of them as empty and lets the fill supply them.
constexpr std::array<std::array<int, PointsX>, PointsY> MeasuredDoses = { {
    { 120, 180, 260, 300, 260, 180, 120 },
    { 160, 300, 800, 1200, 800, 300, 160 },
    { 200, 400, 1600, 4000, 1600, 400, 200 },
    { 180, 340, 900, 1400, 900, 340, 180 },
    { 140, 220, 400, 520, 400, 220, 140 },
    { 100, 150, 200, 240, 200, 150, 100 },
} };
struct Point {
    int i, j;
    int filled; // the value the missing-point fill gives it
};
constexpr Point TypedEmpty[] = { { 2, 1, 750 }, { 4, 4, 370 }, { 0, 3, 170 } };

const QStringList Levels = { "2000", "1000", "500", "300", "200" };

const QString ResultsLoaded = QStringLiteral(" ***  処理結果を読み込みました  *** ");
const QString NotYetComputed = QStringLiteral(" まだ補間計算が終わっていません ");

class JourneyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        EngineProgram::setFolder(QStringLiteral(KELVO_BIN_DIR));
        dialogs = &FakeDialogService::install();
    }
    void TearDown() override
    {
        EngineProgram::setFolder(QString());
        QDir::setCurrent(previousDir);
    }

    static void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << widget->objectName().toStdString();
        QTest::mouseClick(widget, button);
    }
    // The button `name` of `window`.
    static void click(QWidget &window, const char *name) { click(control<QPushButton>(window, name)); }
    // An option button takes a click on its round indicator at the left.
    static void choose(QRadioButton *option)
    {
        ASSERT_TRUE(option->isVisible() && option->isEnabled());
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
        ASSERT_TRUE(option->isChecked());
    }
    // A click on a canvas at a point given in canvas units.
    static void clickCanvas(Canvas *canvas, QPointF user, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint pixel = canvas->scale().toDevice(user, QRectF(canvas->rect())).toPoint();
        QTest::mouseClick(canvas, button, Qt::NoModifier, pixel);
    }
    // Japanese text arrives from the input method as a committed string, the rest as keys.
    static void type(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->clear();
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(box, text);
            return;
        }
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(box, &composed);
    }
    static void typeAndEnter(QLineEdit *box, const QString &text)
    {
        type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The same in the text box `name` of `window`.
    static void type(QWidget &window, const char *name, const QString &text)
    {
        type(control<QLineEdit>(window, name), text);
    }
    static void typeAndEnter(QWidget &window, const char *name, const QString &text)
    {
        typeAndEnter(control<QLineEdit>(window, name), text);
    }

    // Presses "処理結果読込" until the engine has finished, as a user would.
    void loadResultsWhenReady(Form5 &map)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            dialogs->messages.clear();
            click(control<QPushButton>(map, "Command14"));
            ASSERT_EQ(dialogs->messages.size(), 1u);
            if (dialogs->messages[0].text == ResultsLoaded) {
                EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
                break;
            }
            ASSERT_EQ(dialogs->messages[0].text, NotYetComputed);
            ASSERT_LT(waited.elapsed(), 60000) << "the engine did not finish";
            QTest::qWait(100);
        }
        dialogs->messages.clear();
        EXPECT_FALSE(QFile::exists(QStringLiteral("F2B_10.dat")));
        EXPECT_FALSE(QFile::exists(QStringLiteral("F2B_100.dat")));
        for (int k = 1; k <= Form5::LevelCount; ++k)
            EXPECT_TRUE(levelButton(map, k)->isEnabled());
    }

    // Presses "全描画" with the level boxes as they are; no level may be refused.
    void drawAllLevels(Form5 &map)
    {
        for (int k = 1; k <= Levels.size(); ++k)
            ASSERT_EQ(levelBox(map, k)->text(), Levels[k - 1]);
        click(control<QPushButton>(map, "Command12"));
        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
        for (int k = 1; k <= Levels.size(); ++k)
            EXPECT_EQ(Survey().LevelValues[k].toDouble(), Levels[k - 1].toDouble());
    }

    QTemporaryDir workDir;
    QString previousDir;
    FakeDialogService *dialogs = nullptr;
};

// The level whose band holds `value` when the levels are filled (0: below every level).
int bandOf(double value)
{
    if (value >= Levels[0].toDouble())
        return 1;
    for (int k = 2; k <= Levels.size(); ++k)
        if (value >= Levels[k - 1].toDouble() && value <= Levels[k - 2].toDouble())
            return k;
    return 0;
}

// The tenfold grid along a grid line through `p` (canvas units): every end of a curve segment
// lies on such a line, where the tracer put the level by linear interpolation.
std::optional<double> tenfoldDoseOnGridLine(QPointF p)
{
    const SurveyRecord &r = Survey();
    const double x = p.x() / 10, y = p.y() / 10;
    auto onLine = [](double t) { return std::abs(t - std::round(t)) < 1e-6; };
    if (onLine(x)) {
        const int i = int(std::round(x)), j = int(std::floor(y + 1e-9));
        const double f = y - j;
        return r.DoseGrid(0, i, j) * (1 - f) + (f > 0 ? r.DoseGrid(0, i, j + 1) * f : 0);
    }
    if (onLine(y)) {
        const int j = int(std::round(y)), i = int(std::floor(x + 1e-9));
        const double f = x - i;
        return r.DoseGrid(0, i, j) * (1 - f) + (f > 0 ? r.DoseGrid(0, i + 1, j) * f : 0);
    }
    return std::nullopt;
}

// Every curve segment drawn on `canvas` in level k's colour starts and ends at level k's dose.
void expectCurvesOnTheirLevels(const CanvasPicture &canvas)
{
    std::array<int, 12> segments {};
    for (const CanvasPrimitive &primitive : canvas.primitives()) {
        if (primitive.kind != CanvasPrimitiveKind::Line)
            continue;
        for (int k = 1; k <= Levels.size(); ++k) {
            if (primitive.color != levelColor(k))
                continue;
            ++segments[k];
            const double level = Levels[k - 1].toDouble();
            for (QPointF end : { primitive.from, primitive.to }) {
                const std::optional<double> dose = tenfoldDoseOnGridLine(end);
                ASSERT_TRUE(dose) << "level " << k << " at " << end.x() << ", " << end.y();
                ASSERT_NEAR(*dose, level, 1e-6 * level) << "level " << k;
            }
        }
    }
    for (int k = 1; k <= Levels.size(); ++k)
        EXPECT_GT(segments[k], 10) << "level " << k;
}

// In the middle of every mesh cell the page shows the colour of the band the hundredfold grid
// puts there (white below the last level); points too close to a band edge are skipped.
void expectBandsWhereTheValuesAre(const CanvasPicture &page)
{
    const SurveyRecord &r = Survey();
    int checked = 0;
    for (int x = 50; x < 100 * (PointsX - 1); x += 100) {
        for (int y = 50; y < 100 * (PointsY - 1); y += 100) {
            const int band = bandOf(r.FineGrid(x, y));
            bool clearOfEdges = true;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy)
                    clearOfEdges = clearOfEdges && bandOf(r.FineGrid(x + dx, y + dy)) == band;
            if (!clearOfEdges)
                continue;
            const QPoint pixel = page.userToPixel(QPointF(x + 0.25, y + 0.25)).toPoint();
            const QColor expected = band == 0 ? QColor(Qt::white) : levelColor(band);
            EXPECT_EQ(page.image().pixelColor(pixel), expected)
                << "cell at " << x << ", " << y << " value " << r.FineGrid(x, y);
            ++checked;
        }
    }
    EXPECT_GE(checked, 20);
}

// What the print page shows: its drawing above the bottom row (where the level values are
// printed in the canvas font, whose size differs between a map opened from the input window
// and one opened from a file), and where each element of the room plan stands.
struct PageContents {
    QImage drawing;
    // The texts of the page below the map (title block, legend, scale bar, method line), the
    // survey file's row left out: a survey entered in the windows has no file yet.
    QStringList sheet;
    QStringList plan;
};

PageContents pageContents(CanvasPicture &page)
{
    constexpr double AboveLegendRow = 0.9;
    PageContents picture;
    const QImage &image = page.image();
    // The map ends at the bottom of the survey's scale; the page's sheet follows.
    const int mapHeight
        = qRound(page.userToPixel(QPointF(page.scaleLeft(), page.scaleTop() + page.scaleHeight())).y());
    picture.drawing = image.copy(0, 0, image.width(), int(mapHeight * AboveLegendRow));
    for (const CanvasPrimitive &p : page.primitives())
        if (p.kind == CanvasPrimitiveKind::Text && page.userToPixel(p.from).y() >= mapHeight)
            picture.sheet << p.text();
    if (const qsizetype file = picture.sheet.indexOf(QStringLiteral("データファイル")); file >= 0)
        picture.sheet.remove(file, 2);
    for (const char *name : { "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape7", "Shape8" }) {
        const OverlayShape &shape = page.shape(QString::fromLatin1(name));
        picture.plan << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(name)
                            .arg(shape.isVisible())
                            .arg(shape.left())
                            .arg(shape.top())
                            .arg(shape.width())
                            .arg(shape.height());
    }
    for (const char *name : { "Line5", "Line6" }) {
        const OverlayLine &line = page.line(QString::fromLatin1(name));
        picture.plan << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(name)
                            .arg(line.isVisible())
                            .arg(line.x1())
                            .arg(line.y1())
                            .arg(line.x2())
                            .arg(line.y2());
    }
    for (const char *name : { "Label8", "Label16", "Label17" }) {
        const OverlayLabel &label = page.label(QString::fromLatin1(name));
        picture.plan << QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(name)
                            .arg(label.isVisible())
                            .arg(label.left())
                            .arg(label.top())
                            .arg(label.text())
                            .arg(label.fontSize());
    }
    return picture;
}

} // namespace

TEST_F(JourneyTest, FromTheStartWindowToThePrintedMapAndBackFromTheDataFile)
{
    // Start window → new survey.
    Form7 &start = Form7::instance();
    start.show();
    QApplication::setActiveWindow(&start);
    click(start, "Command3");
    Form1 &input = Form1::instance();
    Canvas *inputCanvas = control<Canvas>(input, "Picture1");
    ASSERT_TRUE(input.isVisible());
    EXPECT_FALSE(start.isVisible());

    // Step ①: a 7 × 6 grid, the doses typed point by point, three of them left empty.
    type(input, "Text1", QString::number(PointsX));
    type(input, "Text2", QString::number(PointsY));
    click(input, "Command1");
    ASSERT_TRUE(dialogs->messages.empty());
    for (int j = 0; j < PointsY; ++j) {
        for (int i = 0; i < PointsX; ++i) {
            bool empty = false;
            for (const Point &p : TypedEmpty)
                empty = empty || (p.i == i && p.j == j);
            typeAndEnter(input, "Text11", empty ? QString() : QString::number(MeasuredDoses[j][i]));
        }
    }
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString>(3, QStringLiteral(" この点の線量(率)を未入力とします ")));
    dialogs->messages.clear();

    click(input, "Command3"); // "入力終了" with empty points: the first one in walking order is named
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral("　未入力点があります !! X=2 Y=1") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Warning);
    dialogs->messages.clear();
    click(input, "Command19"); // "未入力点補填"
    EXPECT_TRUE(dialogs->messages.empty());
    for (const Point &p : TypedEmpty)
        EXPECT_EQ(Survey().Measured.points[p.i][p.j], MeasuredPoint(p.filled, PointState::Filled))
            << p.i << ", " << p.j;
    dialogs->messageAnswers = { DialogAnswer::Yes };
    click(input, "Command3");
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral("  線量(率)の入力値に間違いはありませんか？　") });
    dialogs->messages.clear();

    // Step ②: room, table, source and a text, placed with the tools and the mouse.
    click(input, "Command14");
    clickCanvas(inputCanvas, QPointF(-40, -40));
    click(input, "Command15");
    clickCanvas(inputCanvas, QPointF(150, 160));
    clickCanvas(inputCanvas, QPointF(450, 240), Qt::RightButton);
    click(input, "Command13");
    clickCanvas(inputCanvas, QPointF(300, 200));
    dialogs->inputAnswers = { QStringLiteral("検査台") };
    click(input, "Command12");
    clickCanvas(inputCanvas, QPointF(160, 110));
    EXPECT_NEAR(Survey().SourceX.toDouble(), 300, 2);
    EXPECT_NEAR(Survey().SourceY.toDouble(), 200, 2);
    EXPECT_NEAR(Survey().TableWidth.toDouble(), 300, 3);
    EXPECT_EQ(Survey().Note1Text, QStringLiteral("検査台"));
    dialogs->messageAnswers = { DialogAnswer::Yes };
    click(input, "Command20");
    ASSERT_EQ(dialogs->messageTexts(),
        std::vector<QString> { QStringLiteral("　配置図の設定を完了していいですか？　") });
    dialogs->messages.clear();

    // Step ③: the conditions, then "入力終了  次へ".
    type(input, "Text3", QStringLiteral("第1透視室"));
    type(input, "Text5", QStringLiteral("80"));
    type(input, "Text6", QStringLiteral("2.5"));
    type(input, "Text14", QStringLiteral("電離箱式サーベイメータ"));
    type(input, "Text8", QStringLiteral("測定 太郎"));
    click(input, "Command23");
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
    EXPECT_TRUE(QFile::exists(QStringLiteral("B2F.dat")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("Temp.dat")));
    Form5 &map = Form5::instance();
    ASSERT_TRUE(map.isVisible());
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(control<QLineEdit>(map, "Text3")->text(), QStringLiteral("第1透視室"));
    EXPECT_EQ(control<QLabel>(map, "Label37")->text(), QStringLiteral("4000"));
    EXPECT_EQ(control<QLabel>(map, "Label38")->text(), QStringLiteral("100"));

    // The engine, then its results.
    click(control<QPushButton>(map, "Command13"));
    loadResultsWhenReady(map);

    // Five levels as curves, then cleared and drawn as fills.
    for (int k = 1; k <= Levels.size(); ++k)
        typeAndEnter(levelBox(map, k), Levels[k - 1]);
    drawAllLevels(map);
    CanvasPicture &page = Form10::instance().page().picture();
    expectCurvesOnTheirLevels(control<Canvas>(map, "Picture1")->picture());
    expectCurvesOnTheirLevels(page);

    click(control<QPushButton>(map, "Command18")); // "散乱線分布クリア"
    choose(control<QRadioButton>(map, "Option2"));
    drawAllLevels(map);
    Form10::instance().page().paintImages(); // drawn afresh and painted, as for a PNG file
    expectBandsWhereTheValuesAre(page);
    const PageContents firstPage = pageContents(page);

    // "散乱線分布データ保存", back to the start window.
    const QString saved = QDir(workDir.path()).filePath(QStringLiteral("journey.kvd"));
    dialogs->fileAnswers = { saved };
    click(control<QPushButton>(map, "Command15"));
    ASSERT_TRUE(QFile::exists(saved));
    ASSERT_EQ(
        dialogs->messageTexts(), std::vector<QString> { QStringLiteral(" 散乱線分布データを保存しました ") });
    EXPECT_EQ(dialogs->messages[0].style, MessageStyle::Ok);
    dialogs->messages.clear();
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 1);
    click(control<QPushButton>(map, "Command16")); // "終 了": saved, so no question
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_TRUE(start.isVisible());
    EXPECT_FALSE(map.isVisible());

    // "散乱線分布図 検索・修正" opens the saved file.
    click(start, "Command4");
    Form3 &files = Form3::instance();
    ASSERT_TRUE(files.isVisible());
    control<DirListBox>(files, "Dir1")->setPath(workDir.path());
    clickListedFile(files, QStringLiteral("journey.kvd"));
    EXPECT_EQ(control<QLineEdit>(files, "Text1")->text(), Survey().DataComment);
    click(files, "Command1");
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text.toStdString();
    ASSERT_TRUE(map.isVisible());
    EXPECT_FALSE(files.isVisible());
    EXPECT_TRUE(control<QPushButton>(map, "Command13")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(map, "Command14")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(map, "Text3")->text(), QStringLiteral("第1透視室"));

    // The same levels, from the file, give the same page.
    click(control<QPushButton>(map, "Command13"));
    loadResultsWhenReady(map);
    choose(control<QRadioButton>(map, "Option2"));
    drawAllLevels(map);
    Form10::instance().page().paintImages(); // drawn afresh and painted, as for a PNG file
    expectBandsWhereTheValuesAre(page);
    const PageContents secondPage = pageContents(page);
    EXPECT_EQ(secondPage.plan, firstPage.plan);
    EXPECT_TRUE(secondPage.drawing == firstPage.drawing);
    EXPECT_TRUE(firstPage.sheet.contains(QStringLiteral("散乱線分布図")));
    EXPECT_EQ(secondPage.sheet, firstPage.sheet);
}
