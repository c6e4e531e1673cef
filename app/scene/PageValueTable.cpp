#include "scene/PageValueTable.h"

#include "drawing/MeasuredValueTable.h"
#include "scene/CanvasPicture.h"

namespace {

// Page points of the table at full size, and the least it may shrink to (about 6 pt on paper).
constexpr double TablePoints = 10;
constexpr double SmallestTablePoints = 7.4;
// Page pixels kept free along the page's edges.
constexpr double EdgeGap = 8;
const QColor RuleColour(160, 160, 160);

} // namespace

std::unique_ptr<CanvasPicture> blankPageLike(const CanvasPicture &like)
{
    auto page = std::make_unique<CanvasPicture>();
    page->setReplayOnly(like.isReplayOnly());
    page->setLayoutSize(like.layoutSize());
    page->setImageDpi(like.imageDpi());
    page->setBackgroundColor(Qt::white);
    page->setForeColor(Qt::black);
    page->setFontName(like.fontName());
    // One user unit is one page pixel.
    page->setScaleLeft(0);
    page->setScaleTop(0);
    page->setScaleWidth(like.layoutSize().width());
    page->setScaleHeight(like.layoutSize().height());
    page->clear();
    return page;
}

namespace {

void drawCell(CanvasPicture &page, const TableCell &cell, double points)
{
    page.setFontSize(points);
    page.setFontBold(cell.heading);
    // Each line centred, the lines together in the middle of the cell.
    const QStringList lines = cell.text.split(QLatin1Char('\n'));
    const double lineHeight = page.textSize(lines.front()).height();
    double top = cell.box.center().y() - lineHeight * double(lines.size()) / 2;
    for (const QString &line : lines) {
        page.setCurrentX(cell.box.center().x() - page.textSize(line).width() / 2);
        page.setCurrentY(top);
        page.printText(line);
        top += lineHeight;
    }
}

} // namespace

std::vector<std::unique_ptr<CanvasPicture>> composeValueTablePages(const CanvasPicture &page, int pointsX,
    int pointsY, const std::vector<MeasuredValueMark> &marks, double spacingCm, const QString &tableTitle)
{
    std::vector<std::unique_ptr<CanvasPicture>> pages;
    auto measuring = blankPageLike(page);
    MeasuredValueTableRequest request;
    request.pointsX = pointsX;
    request.pointsY = pointsY;
    // The scene lists the values X-major, as the table takes them.
    for (const MeasuredValueMark &mark : marks)
        request.values.push_back(
            mark.state == PointState::NotMeasured ? QStringLiteral("未測定") : mark.text);
    request.spacingCm = spacingCm;
    request.title = tableTitle;
    request.area
        = QRectF(QPointF(0, 0), QSizeF(page.layoutSize())).adjusted(EdgeGap, EdgeGap, -EdgeGap, -EdgeGap);
    CanvasPicture &measure = *measuring;
    request.measure = [&measure](const QString &text) {
        measure.setFontSize(TablePoints);
        return measure.textSize(text);
    };
    request.smallestShare = SmallestTablePoints / TablePoints;
    const MeasuredValueTableLayout table = layoutMeasuredValueTable(request);
    for (const MeasuredValueTablePage &tablePage : table.pages) {
        auto picture = blankPageLike(page);
        for (std::size_t k = 0; k < tablePage.cells.size(); ++k) {
            const TableCell &cell = tablePage.cells[k];
            // The title stands above the table, without a rule.
            const bool title = k == 0;
            if (!title)
                for (const QLineF &rule : { QLineF(cell.box.topLeft(), cell.box.topRight()),
                         QLineF(cell.box.topRight(), cell.box.bottomRight()),
                         QLineF(cell.box.bottomRight(), cell.box.bottomLeft()),
                         QLineF(cell.box.bottomLeft(), cell.box.topLeft()) })
                    picture->drawLine(rule.p1(), rule.p2(), RuleColour);
            drawCell(*picture, cell, TablePoints * table.share * (title ? 1.4 : 1));
        }
        pages.push_back(std::move(picture));
    }
    return pages;
}
