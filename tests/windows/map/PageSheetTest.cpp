// The sheet of the print page below the map: title block, legend with values, scale bar and
// method line as texts and lines of the page canvas, and the plain page without them.
#include "Controls.h"
#include "MapTestSupport.h"

#include "MapWindowDrawing.h"
#include "model/SurveyLimits.h"
#include "scene/PageLegend.h"
#include "scene/PageTitleBlock.h"
#include "ui/Canvas.h"
#include "ui/PrintPageFile.h"
#include "windows/map/Form10.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

const QString LongComment = QStringLiteral(
    "透視撮影台の頭側に術者が立つ位置を想定し、防護衣なしで測定した。天井懸垂型防護板は使用せず、"
    "寝台は最も低い位置、照射野は 17 インチ全視野とした。測定値は三回の平均である。");

struct PageText {
    QString text;
    QPointF pixel; // top-left corner on the page, in page image pixels
};

class PageSheetTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(13, 11, 0.1, 5000);
        SurveyRecord &r = Survey();
        r.MeshSpacingCm = 50;
        r.RoomName = QStringLiteral("第1透視室");
        r.DeviceModel = QString();
        r.TubeVoltage = QStringLiteral("80");
        r.TubeCurrent = QStringLiteral(" ");
        r.ExposureMode = QStringLiteral("透視");
        r.ExposureTime = QStringLiteral("連続");
        r.BeamDirection = QString();
        r.Phantom = QStringLiteral("水ファントム");
        r.MeasureHeightCm = QStringLiteral("100");
        r.Instrument = QString();
        r.Measurer = QStringLiteral("山田");
        r.MeasureDate = QStringLiteral("2026/12/13");
        r.DataComment = LongComment;
        Form5::instance().setPageOptions(MapPageOptions {});
    }
    void TearDown() override
    {
        Form5::instance().setPageOptions(MapPageOptions {});
        MapWindowTest::TearDown();
    }

    static CanvasPicture &page() { return Form10::instance().page().picture(); }

    // The texts the page holds below the map, in drawing order.
    static std::vector<PageText> sheetTexts()
    {
        std::vector<PageText> texts;
        const CanvasPicture &canvas = page();
        const double mapBottom = canvas.scaleSpan() * Form10::PageDpi / Canvas::ScreenDpi;
        for (const CanvasPrimitive &p : canvas.primitives()) {
            if (p.kind != CanvasPrimitiveKind::Text)
                continue;
            const QPointF pixel = canvas.userToPixel(p.from);
            if (pixel.y() >= mapBottom)
                texts.push_back({ p.text(), pixel });
        }
        return texts;
    }
    static QStringList sheetTextList()
    {
        QStringList list;
        for (const PageText &t : sheetTexts())
            list << t.text;
        return list;
    }
};

TEST_F(PageSheetTest, TitleBlockHoldsTheFilledFieldsAndLeavesOutTheEmptyOnes)
{
    DrawMapLayout();
    const QStringList texts = sheetTextList();
    for (const char *shown :
        { "散乱線分布図", "測定箇所", "第1透視室", "Ｘ線管電圧", "80 kV", "照射形式", "透視", "照射時間",
            "連続", "ファントム", "水ファントム", "測定点床上", "100 cm", "測定者", "山田", "測定日時",
            "2026/12/13", "最大値", "5000 μSv/h", "最小値", "0.1 μSv/h", "作成日", "作成", "コメント" })
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown;
    for (const char *left : { "装置型名", "Ｘ線管電流", "線束方向", "測定機器", "連続 秒" })
        EXPECT_FALSE(texts.contains(QString::fromUtf8(left))) << left;

    // The comment wraps: its lines, one below the other at the same left edge, give it whole.
    const std::vector<PageText> all = sheetTexts();
    const auto caption = std::find_if(
        all.begin(), all.end(), [](const PageText &t) { return t.text == QStringLiteral("コメント"); });
    ASSERT_NE(caption, all.end());
    ASSERT_NE(caption + 1, all.end());
    const PageText &first = *(caption + 1);
    EXPECT_EQ(first.pixel.y(), caption->pixel.y());
    EXPECT_GT(first.pixel.x(), caption->pixel.x());
    QString comment;
    int lines = 0;
    double lastY = -1;
    for (auto t = caption + 1; t != all.end() && t->pixel.y() > lastY && t->pixel.x() == first.pixel.x();
         ++t, ++lines) {
        comment += t->text;
        lastY = t->pixel.y();
    }
    EXPECT_GE(lines, 2);
    EXPECT_EQ(comment.remove(QLatin1Char(' ')), QString(LongComment).remove(QLatin1Char(' ')));
    // Nothing runs off the page.
    const QSize pagePixels = page().pixelSize();
    for (const PageText &t : all) {
        EXPECT_LT(t.pixel.x(), pagePixels.width()) << t.text.toStdString();
        EXPECT_LT(t.pixel.y(), pagePixels.height()) << t.text.toStdString();
    }
}

// The eight items of the record, in their order, each under its own caption; an item or part
// left empty reads "（未記入）" in grey, and a filled record leaves none of them.
TEST_F(PageSheetTest, TitleBlockIsTheRecordOfTheMeasurement)
{
    const char *const items[]
        = { "測定日時", "測定方法", "測定器", "測定箇所", "測定条件", "測定結果", "測定者", "措置の概要" };
    const auto captionsInOrder = [&items](const QStringList &texts) {
        qsizetype at = -1;
        for (const char *item : items) {
            const qsizetype next = texts.indexOf(QString::fromUtf8(item));
            if (next <= at)
                return false;
            at = next;
        }
        return true;
    };

    Survey().Record = MeasurementRecord();
    DrawMapLayout();
    QStringList texts = sheetTextList();
    EXPECT_TRUE(captionsInOrder(texts)) << texts.join(QLatin1Char('|')).toStdString();
    // The time, the method, the instrument and each of its parts, the actions; no condition.
    EXPECT_EQ(texts.count(MissingItemText), 9) << texts.join(QLatin1Char('|')).toStdString();
    const QColor grey(0x80, 0x80, 0x80);
    int greyTexts = 0;
    for (const CanvasPrimitive &p : page().primitives())
        if (p.kind == CanvasPrimitiveKind::Text && p.text() == MissingItemText) {
            EXPECT_EQ(p.color, grey);
            ++greyTexts;
        }
    EXPECT_EQ(greyTexts, 9);
    EXPECT_TRUE(texts.contains(QStringLiteral("次回測定予定日")));

    MeasurementRecord &record = Survey().Record;
    record.timeFrom = QStringLiteral("9:30");
    record.timeTo = QStringLiteral("10:15");
    record.method = QStringLiteral("格子点測定");
    record.instrumentModel = QStringLiteral("ICS-1323");
    record.serialNumber = QStringLiteral("A-0042");
    record.calibrationDate = QStringLiteral("2025-03-01");
    record.calibrationFactor = QStringLiteral("0.95");
    record.applyFactor = true;
    record.performance = QStringLiteral("30 keV - 2 MeV");
    record.actions = QStringLiteral("遮へい扉を点検した");
    Survey().Instrument = QStringLiteral("電離箱式サーベイメータ");
    DrawMapLayout();
    texts = sheetTextList();
    EXPECT_TRUE(captionsInOrder(texts));
    EXPECT_FALSE(texts.contains(MissingItemText)) << texts.join(QLatin1Char('|')).toStdString();
    // A value may wrap onto the next line of its column: the texts are read as one, without blanks.
    const QString whole = texts.join(QString()).remove(QLatin1Char(' '));
    for (const char *shown : { "9:30 – 10:15", "格子点測定", "電離箱式サーベイメータ", "ICS-1323", "A-0042",
             "2025-03-01", "0.95（測定値に適用）", "30 keV - 2 MeV", "遮へい扉を点検した",
             "測定値 = 指示値 × 校正定数 0.95", "2027-06-13（6 か月ごと）" })
        EXPECT_TRUE(whole.contains(QString::fromUtf8(shown).remove(QLatin1Char(' ')))) << shown;
    Survey().Record = MeasurementRecord();
}

// The longest texts a file holds still fit: the block shrinks its type, then cuts with "…".
TEST_F(PageSheetTest, TitleBlockCutsWhatDoesNotFitWithAnEllipsis)
{
    Survey().Record.actions = QString(SurveyLimits::LongestText, QChar(0x3042));
    DrawMapLayout();
    const std::vector<PageText> all = sheetTexts();
    const auto cut = std::find_if(
        all.begin(), all.end(), [](const PageText &t) { return t.text.endsWith(QChar(0x2026)); });
    EXPECT_NE(cut, all.end());
    const QSize pagePixels = page().pixelSize();
    for (const PageText &t : all)
        EXPECT_LT(t.pixel.y(), pagePixels.height()) << t.text.toStdString();
    Survey().Record = MeasurementRecord();
}

TEST_F(PageSheetTest, ScaleBarIsARoundLengthOfTheMeshSpacingBesideTheMethodLine)
{
    const struct {
        double spacingCm;
        const char *label;
        double barUnits; // the map draws one mesh as 100 units
        const char *spacing;
    } cases[] = {
        { 50, "50 cm", 100, "メッシュ間隔 50 cm" },
        { 30, "50 cm", 100 * 50 / 30.0, "メッシュ間隔 30 cm" },
        { 100, "1 m", 100, "メッシュ間隔 100 cm" },
        { 120, "2 m", 100 * 200 / 120.0, "メッシュ間隔 120 cm" },
        { 0.5, "5 mm", 100, "メッシュ間隔 0.5 cm" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spacingCm);
        Survey().MeshSpacingCm = c.spacingCm;
        DrawMapLayout();
        const QStringList texts = sheetTextList();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.label)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.spacing)));
        // The method line goes on with the cross-check's figures.
        EXPECT_EQ(
            texts.filter(QRegularExpression(QStringLiteral("^測定 13 × 11 点、対数スプライン補間"))).size(),
            1);
        // The bar: the one thick black line.
        std::vector<const CanvasPrimitive *> bars;
        for (const CanvasPrimitive &p : page().primitives())
            if (p.kind == CanvasPrimitiveKind::Line && p.lineWidth == 2 && p.color == QColor(Qt::black))
                bars.push_back(&p);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0]->to.x() - bars[0]->from.x(), c.barUnits, 1e-6);
        EXPECT_NEAR(bars[0]->to.y(), bars[0]->from.y(), 1e-9);
    }
}

TEST_F(PageSheetTest, LegendHasOneRowPerDrawnLevelInDrawingOrder)
{
    Form5 &form = Form5::instance();
    const struct {
        MapDisplayStyle style;
        const char *title;
        const char *unit;
        QStringList levels;
        std::vector<const char *> rows;
    } cases[] = {
        // Level 3 is out of range and not drawn; the legend has no row for it.
        { MapDisplayStyle::Curves, "線量率", "μSv/h", { "1000", "300", "9000", ".5" },
            { "1000 μSv/h", "300 μSv/h", "0.5 μSv/h" } },
        // Each band reaches up to the nearest level drawn: level 4's past the refused level 3,
        // level 3's past the empty box 2.
        { MapDisplayStyle::Fill, "線量率", "μSv/h", { "1000", "300", "9000", ".5" },
            { "≥ 1000 μSv/h", "300 – 1000 μSv/h", "0.5 – 300 μSv/h" } },
        { MapDisplayStyle::Fill, "線量率", "μSv/h", { "1000", "", "300", ".5" },
            { "≥ 1000 μSv/h", "300 – 1000 μSv/h", "0.5 – 300 μSv/h" } },
        { MapDisplayStyle::Curves, "線量", "μSv", { "1000", "300", "9000", ".5" },
            { "1000 μSv", "300 μSv", "0.5 μSv" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows.front());
        Survey().DoseUnit = QString::fromUtf8(c.unit);
        DrawMapLayout();
        form.chooseDisplayStyle(c.style);
        form.setLevelTexts(c.levels);
        for (int k = 1; k <= 4; ++k)
            form.drawLevel(k);
        form.drawLevel(1); // drawn again: its row is there

        QStringList expected { QString::fromUtf8(c.title) };
        for (const char *row : c.rows)
            expected << QString::fromUtf8(row);
        const QStringList texts = sheetTextList();
        const qsizetype title = texts.indexOf(expected.front());
        ASSERT_GE(title, 0);
        EXPECT_EQ(texts.mid(title, expected.size()), expected);
        EXPECT_EQ(texts.size(), title + expected.size()) << "the rows come last";
    }
    // The legend's rows carry the level colours: magenta, red, then level 4's yellow (the last
    // case draws curves).
    std::vector<QColor> swatches;
    const CanvasPicture &canvas = page();
    const double mapBottom = canvas.scaleSpan() * Form10::PageDpi / Canvas::ScreenDpi;
    for (const CanvasPrimitive &p : canvas.primitives())
        if (p.kind == CanvasPrimitiveKind::Box && canvas.userToPixel(p.from).y() > mapBottom)
            swatches.push_back(p.color);
    EXPECT_EQ(
        swatches, (std::vector<QColor> { QColor(255, 0, 255), QColor(255, 0, 0), QColor(255, 255, 0) }));
}

TEST_F(PageSheetTest, ThePlainPageIsTheMapAloneAsBefore)
{
    DrawMapLayout();
    CanvasPicture &canvas = page();
    const QSize before(
        qRound(13215 / 15.0 * Form10::PageDpi / 96), qRound(12495 / 15.0 * Form10::PageDpi / 96));
    // The whole page is A4 portrait; the map keeps its place and size at its top.
    EXPECT_NEAR(double(canvas.pixelSize().height()) / canvas.pixelSize().width(), 297 / 210.0, 0.002);
    EXPECT_EQ(canvas.pixelSize().width(), before.width());
    EXPECT_NEAR(canvas.userToPixel(QPointF(canvas.scaleLeft(), canvas.scaleTop() + canvas.scaleHeight())).y(),
        before.height(), 1);

    const QString whole = workDir.filePath(QStringLiteral("whole.svg"));
    const QString plain = workDir.filePath(QStringLiteral("plain.svg"));
    const QString plainPng = workDir.filePath(QStringLiteral("plain.png"));
    ASSERT_EQ(PrintPageFile::write(canvas, whole, PageFileFormat::Svg), QString());
    Form5::instance().setPageOptions(MapPageOptions { true, false, false, false });
    EXPECT_TRUE(Form5::instance().pageOptions().plain);
    page(); // drawn again with the option
    ASSERT_EQ(PrintPageFile::write(canvas, plain, PageFileFormat::Svg), QString());
    ASSERT_EQ(PrintPageFile::write(canvas, plainPng, PageFileFormat::Png), QString());

    // The texts of an SVG file run together; the generator writes a text in runs of one script.
    const auto textsOf = [](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QString texts;
        const QString svg = QString::fromUtf8(file.readAll());
        const QRegularExpression run(QStringLiteral(">([^<]*)</text>"));
        for (const QRegularExpressionMatch &match : run.globalMatch(svg))
            texts += match.captured(1);
        return texts;
    };
    const QString wholeTexts = textsOf(whole);
    EXPECT_TRUE(wholeTexts.contains(QStringLiteral("第1透視室")));
    EXPECT_TRUE(wholeTexts.contains(QStringLiteral("メッシュ間隔 50 cm")));
    const QString plainTexts = textsOf(plain);
    EXPECT_FALSE(plainTexts.contains(QStringLiteral("第1透視室")));
    EXPECT_FALSE(plainTexts.contains(QStringLiteral("メッシュ間隔")));
    EXPECT_TRUE(plainTexts.contains(QStringLiteral("μSv/h"))); // the map's own colour strip stays
    EXPECT_EQ(QImage(plainPng).size(), QSize(2480, 3508)); // on A4 as the whole page
}

TEST_F(PageSheetTest, TheCheckBoxSwitchesToThePlainPageAndIsRemembered)
{
    Form5 &form = Form5::instance();
    auto *box = control<QCheckBox>(form, "Check4");
    EXPECT_EQ(box->text(), QStringLiteral("地図のみ印刷"));
    EXPECT_FALSE(box->isChecked());
    const QSize whole = page().printedPixelSize();
    form.show();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_TRUE(form.pageOptions().plain);
    EXPECT_LT(page().printedPixelSize().height(), whole.height());
    EXPECT_TRUE(MapPageOptions::remembered().plain);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_FALSE(form.pageOptions().plain);
    EXPECT_EQ(page().printedPixelSize(), whole);
    EXPECT_FALSE(MapPageOptions::remembered().plain);
    form.hide();

    // The intent shows the options in the box without remembering them.
    form.setPageOptions(MapPageOptions { true, false, false, false });
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(MapPageOptions::remembered().plain);
}

TEST(PageTitleBlockTest, FactsOfThePageAndTheSurveyDateInIsoForm)
{
    const struct {
        const char *stored;
        const char *iso;
    } dates[] = { { "04-15-2025", "2025-04-15" }, { "4-5-2025", "2025-04-05" }, { "2025/04/15", "" },
        { "15-04-2025", "" }, { "02-30-2025", "" }, { "", "" } };
    for (const auto &d : dates)
        EXPECT_EQ(isoSurveyDate(QString::fromLatin1(d.stored)), QString::fromLatin1(d.iso)) << d.stored;

    SurveyRecord &survey = Survey();
    survey.MeasureDate = QStringLiteral("04-15-2025");
    survey.DoseMax = 7.967;
    survey.DoseMin = 0.02537;
    survey.DoseUnit = QStringLiteral("μGy/h");
    const std::vector<TitleField> fields = titleBlockFields(
        survey, { QStringLiteral("room.kvd"), QDate(2026, 12, 13), QStringLiteral("kelvo 1.2.0") });
    QStringList shown;
    for (const TitleField &field : fields)
        shown << field.caption + QLatin1Char('=') + field.text;
    for (const char *line : { "測定日時=04-15-2025 (2025-04-15)", "最大値=7.97 μGy/h", "最小値=0.0254 μGy/h",
             "データファイル=room.kvd", "作成日=2026-12-13", "作成=kelvo 1.2.0" })
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line;
}

TEST(PageLegendTest, TitleAndRowTexts)
{
    EXPECT_EQ(legendTitle(QStringLiteral("μSv/h")), QStringLiteral("線量率"));
    EXPECT_EQ(legendTitle(QStringLiteral("μGy/h")), QStringLiteral("線量率"));
    EXPECT_EQ(legendTitle(QStringLiteral("μGy")), QStringLiteral("線量"));
    EXPECT_EQ(legendTitle(QString()), QStringLiteral("線量"));
    EXPECT_EQ(legendRowText(0.25, 1.5, true, QStringLiteral("μGy")), QStringLiteral("0.25 – 1.5 μGy"));
    EXPECT_EQ(legendRowText(1e4, 0, true, QString()), QStringLiteral("≥ 10000"));
    EXPECT_EQ(legendRowText(1e4, 2e4, false, QString()), QStringLiteral("10000"));
}

} // namespace
