/*
 * Builds the ratio-map window in twips: a zoomable canvas for the ratio survey, a column of
 * LevelCount level boxes, and the draw, print, save and close buttons. MapComposer draws into the
 * canvas's picture in ratio-map mode, limited to the comparison's cell mask. DrawButton_Click
 * draws the layout, then each level band, then the floor below the lowest level. Printing and
 * saving both go through page(), which composes the page afresh from the composer's current scene.
 * They therefore output what was drawn last, plus any following pages.
 */
#include "windows/map/ComparisonWindow.h"

#include "model/SurveyRecord.h"
#include "scene/LayoutOverlayStyle.h"
#include "scene/PageComposer.h"
#include "scene/PagePicture.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/PrintPageFile.h"
#include "windows/map/ImageFileFormat.h"
#include "windows/map/SheetPrinter.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// Twips: the map at the left, the level boxes and commands in the column at its right.
constexpr int ColumnLeft = 10560;
constexpr int BoxTop = 960;
// Box k has its top at BoxTop + (k − 1)·RowHeight; box 11 is at 960 + 10·420 = 5160.
constexpr int RowHeight = 420;

// The page of a comparison is drawn as bands, the measured values in its table.
MapPageOptions comparisonPageOptions()
{
    MapPageOptions options;
    options.continuous = true;
    return options;
}

} // namespace

// m_composer is built from *m_ratio, which works because m_ratio is declared before m_composer and
// is therefore moved in first.
ComparisonWindow::ComparisonWindow(
    std::unique_ptr<SurveyRecord> ratio, SurveyComparison::Comparison comparison)
    : m_ratio(std::move(ratio))
    , m_comparison(std::move(comparison))
    , m_composer(*m_ratio, comparisonPageOptions())
    , m_page(std::make_unique<PagePicture>())
{
    setWindowTitle(QStringLiteral("散乱線分布の比較"));
    setClientSizeTwips(14400, 10320);
    SurveysLabel = newLabel(
        QStringLiteral("本測定 %1 ÷ 比較測定 %2").arg(m_comparison.file, m_comparison.otherFile), 120, 150);
    RatioMap = new Canvas(this);
    placeTwips(RatioMap, 120, 600, 10200, 9600);
    RatioMap->setZoomable(true);
    RatioMap->setBackgroundColor(Qt::white);
    RatioMap->setForeColor(Qt::black);
    RatioMap->setFontName(QStringLiteral("メイリオ"));
    styleLayoutOverlay(RatioMap->picture(), { QColor(64, 64, 64), 2, 2 });
    // The ratio survey's canvas font size is read from its text once and given to the picture, to
    // each plan note's label and to the page.
    const double fontSize = m_ratio->CanvasFontSize.toDouble();
    RatioMap->picture().setFontSize(fontSize);
    for (PlanElement note : PlanNotes)
        RatioMap->picture().label(note).setFontSize(fontSize);
    m_page->setSurveyFontSize(fontSize, 1.0);

    newLabel(QStringLiteral("比 (本測定 / 比較測定) のレベル"), ColumnLeft, 600);
    for (int k = 1; k <= LevelCount; ++k) {
        newLabel(QString::number(k), ColumnLeft, BoxTop + (k - 1) * RowHeight + 45);
        QLineEdit *box = newTextBox(ColumnLeft + 360, BoxTop + (k - 1) * RowHeight, 1500, 330);
        box->setObjectName(QStringLiteral("LevelBox%1").arg(k));
        m_levelBoxes[std::size_t(k - 1)] = box;
        // Enter in any level box redraws with all the boxes.
        connectKeyDown(box, [this](int key) {
            if (key == EnterKeyCode)
                DrawButton_Click();
        });
    }
    // Below the last box: 960 + 11·420 + 120 = 5700, so 描画 sits at 5700, print at 6420 and save at
    // 6900.
    const int commandsTop = BoxTop + LevelCount * RowHeight + 120;
    DrawButton = newButton(QStringLiteral("描画"), ColumnLeft, commandsTop, 1860, 375);
    PrintButton = newButton(QStringLiteral("散乱線分布図印刷"), ColumnLeft, commandsTop + 720, 3600, 375);
    SaveButton = newButton(QStringLiteral("散乱線分布画像保存"), ColumnLeft, commandsTop + 1200, 3600, 375);
    CloseButton = newButton(QStringLiteral("閉じる"), ColumnLeft, 9825, 1860, 375);
    nameControls({ { SurveysLabel, "SurveysLabel" }, { RatioMap, "RatioMap" }, { DrawButton, "DrawButton" },
        { PrintButton, "PrintButton" }, { SaveButton, "SaveButton" }, { CloseButton, "CloseButton" } });
    connect(DrawButton, &QPushButton::clicked, this, &ComparisonWindow::DrawButton_Click);
    connect(PrintButton, &QPushButton::clicked, this, &ComparisonWindow::PrintButton_Click);
    connect(SaveButton, &QPushButton::clicked, this, &ComparisonWindow::SaveButton_Click);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    // The composer reaches the canvas picture through this callback, not through a stored pointer.
    m_composer.setPicture([this] { return &RatioMap->picture(); });
    m_composer.setRatioMap(true);
    // The mask and the default levels are in place before the first draw at the end of the
    // constructor.
    m_composer.setCellMask(m_comparison.mask);
    setLevelTexts(SurveyComparison::defaultLevelTexts());
    DrawButton_Click();
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::setLevelTexts(const QStringList &texts)
{
    for (int k = 1; k <= LevelCount; ++k)
        m_levelBoxes[std::size_t(k - 1)]->setText(texts.value(k - 1));
}

void ComparisonWindow::DrawButton_Click()
{
    m_composer.drawLayout();
    QStringList refused;
    // Levels go in order from 1, because each one is checked against the level above it.
    for (int k = 1; k <= LevelCount; ++k) {
        const QString text = m_levelBoxes[std::size_t(k - 1)]->text().trimmed();
        const LevelDrawOutcome outcome = m_composer.addLevel(k, text, MapDisplayStyle::Fill);
        // OutOfRange with a NaN value means the text is no number. OutOfRange with a number is a
        // ratio beyond the map's ratios, which is skipped without a message.
        if (outcome.status == LevelDrawStatus::OutOfRange && std::isnan(outcome.value))
            refused << QStringLiteral("レベル %1「%2」は数値ではありません").arg(k).arg(text);
        else if (outcome.status == LevelDrawStatus::OutOfOrder)
            refused << QStringLiteral("レベル %1「%2」は上のレベルより小さくありません").arg(k).arg(text);
    }
    // The floor band below the lowest level is drawn after all the levels.
    m_composer.drawRatioFloor();
    // All the refused levels are reported in one warning, one per line.
    if (!refused.isEmpty())
        Dialogs().message(refused.join(QLatin1Char('\n')), MessageStyle::Warning);
}

void ComparisonWindow::composePrintPage(PagePicture &page) const
{
    page.setPlain(false);
    composePage(page, *m_ratio, m_composer.scene(), m_composer.options(), true, &m_comparison);
}

PagePicture &ComparisonWindow::page()
{
    // The font size is read from the survey again on each call, before the page is composed.
    m_page->setSurveyFontSize(m_ratio->CanvasFontSize.toDouble(), 1.0);
    composePrintPage(*m_page);
    return *m_page;
}

void ComparisonWindow::PrintButton_Click()
{
    SheetPrinter printer(
        QStringLiteral("散乱線分布の比較"), QPageLayout::Portrait, QStringLiteral("散乱線分布図"));
    if (!printer.choose(this))
        return;
    const PagePicture &sheet = page();
    // The first page comes first, then each following page in order.
    std::vector<const CanvasPicture *> pages { &sheet.picture() };
    for (const CanvasPicture *next : sheet.followingPages())
        pages.push_back(next);
    printer.print(pages);
}

void ComparisonWindow::SaveButton_Click()
{
    // Proposes a file in the current directory. An empty path means the dialog was cancelled.
    QString path = Dialogs().saveFileName(this, QStringLiteral("散乱線分布画像保存"),
        QDir::current().filePath(QStringLiteral("散乱線分布の比較.png")),
        QStringLiteral("PNG 画像 (*.png);;PDF (*.pdf);;SVG (*.svg)"));
    if (path.isEmpty())
        return;
    // The output format follows the chosen path, as imageFormatOf reads it.
    const PageFileFormat format = imageFormatOf(path);
    const PagePicture &sheet = page();
    const QString error = PrintPageFile::write(sheet.picture(), path, format, sheet.followingPages());
    // On a write error only the warning appears, not the success message.
    if (!error.isEmpty()) {
        Dialogs().message(
            QStringLiteral("散乱線分布画像を保存できませんでした。\n%1").arg(error), MessageStyle::Warning);
        return;
    }
    Dialogs().message(QStringLiteral(" 散乱線分布画像を保存しました "), MessageStyle::Ok);
}
