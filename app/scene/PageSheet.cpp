/*
 * Draws on the sheet below the map in page pixels, converting each point through the page's
 * current scale against the layout rectangle, so the map's scale carries on downward. A SheetPen
 * records the font size, ink and line width when it is made and restores them when it goes, also
 * clearing bold. A pen kept to one drawing step thus leaves the canvas as it found it.
 * SheetLayout::of splits the space between sheetTop and the page's bottom into the title block,
 * the legend column, the scale band and the method line.
 */
#include "scene/PageSheet.h"

#include "drawing/TextWrap.h"
#include "scene/CanvasPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// Page pixels: the sheet's margins and the share of its width the title block takes.
constexpr double Margin = 48;
constexpr double SheetGap = 18;
constexpr double TitleBlockShare = 0.56;
// The bottom band with the scale bar, and the method line below it.
constexpr double ScaleBandHeight = 56;
constexpr double MethodLineHeight = 22;

} // namespace

SheetPen::SheetPen(CanvasPicture &page)
    : m_page(page)
    , m_savedFontSize(page.fontSize())
    , m_savedInk(page.foreColor())
    , m_savedLineWidth(page.lineWidth())
{
}

SheetPen::~SheetPen()
{
    m_page.setFontSize(m_savedFontSize);
    // Bold is not recorded, so it is always reset to false.
    m_page.setFontBold(false);
    m_page.setForeColor(m_savedInk);
    m_page.setLineWidth(m_savedLineWidth);
}

void SheetPen::setInk(const QColor &color)
{
    m_page.setForeColor(color);
}

double SheetPen::width() const
{
    return m_page.layoutSize().width();
}

double SheetPen::height() const
{
    return m_page.layoutSize().height();
}

double SheetPen::sheetTop() const
{
    // Without a scale span there is no sheet, and its top is the page's bottom.
    return m_page.scaleSpan() > 0 ? m_page.scaleSpan() : height();
}

void SheetPen::setFont(double points, bool bold)
{
    m_page.setFontSize(points);
    m_page.setFontBold(bold);
}

double SheetPen::pixelsPerUnit() const
{
    // This is the width in page pixels of one user unit.
    return pagePixels(QSizeF(1, 0)).width();
}

double SheetPen::textWidth(const QString &text) const
{
    return pagePixels(m_page.textSize(text)).width();
}

double SheetPen::lineHeight() const
{
    // "Ag" reaches both above and below the baseline, so its height serves as a full line height.
    return pagePixels(m_page.textSize(QStringLiteral("Ag"))).height();
}

void SheetPen::text(QPointF topLeft, const QString &text)
{
    // Empty text is skipped, so an empty field places nothing.
    if (text.isEmpty())
        return;
    const QPointF at = user(topLeft);
    m_page.setCurrentX(at.x());
    m_page.setCurrentY(at.y());
    m_page.printText(text);
}

void SheetPen::line(QPointF from, QPointF to, const QColor &color, int widthPixels)
{
    m_page.setLineWidth(widthPixels);
    m_page.drawLine(user(from), user(to), color);
}

void SheetPen::box(const QRectF &area, const QColor &color)
{
    // Line width 1 is set before the fill.
    m_page.setLineWidth(1);
    m_page.fillBox(user(area.topLeft()), user(area.bottomRight()), color);
}

QStringList SheetPen::wrapped(const QString &text, double width) const
{
    // No field shows more lines than the page holds; a longer one is cut there with "…".
    const double lineStep = lineHeight();
    // The limit is the number of lines the page height holds, at least 1. For example, 1246 pixels
    // at 20 per line gives 62 lines; a line height of 0 gives 1.
    return wrapped(text, width, lineStep > 0 ? std::max(1, int(height() / lineStep)) : 1);
}

QStringList SheetPen::wrapped(const QString &text, double width, int maxLines) const
{
    // Each part is measured through textWidth at the font currently set.
    return wrapText(text, width, maxLines, [this](QStringView part) { return textWidth(part.toString()); });
}

QRectF SheetPen::userArea(const QRectF &pagePixels) const
{
    return QRectF(user(pagePixels.topLeft()), user(pagePixels.bottomRight())).normalized();
}

QPointF SheetPen::user(QPointF pagePixels) const
{
    const QRectF area(QPointF(0, 0), QSizeF(m_page.layoutSize()));
    return m_page.scale().toUser(pagePixels, area);
}

QSizeF SheetPen::pagePixels(QSizeF userSize) const
{
    const QRectF area(QPointF(0, 0), QSizeF(m_page.layoutSize()));
    const CanvasScale &scale = m_page.scale();
    return QSizeF(std::fabs(userSize.width() * scale.deviceUnitsPerUserX(area)),
        std::fabs(userSize.height() * scale.deviceUnitsPerUserY(area)));
}

SheetLayout SheetLayout::of(const SheetPen &pen)
{
    // Example on an 881 × 1246 page with the sheet from 833: the top is 851, the right 833 and the
    // bottom 1222. The method line starts at 1200 and the scale band at 1144. The title block ends
    // at 48 + 785 × 0.56 = 487.6, and the legend runs from 519.6 to 833.
    const double top = pen.sheetTop() + SheetGap;
    const double right = pen.width() - Margin;
    const double bottom = pen.height() - Margin / 2;
    const double methodTop = bottom - MethodLineHeight;
    const double scaleTop = methodTop - ScaleBandHeight;
    const double titleRight = Margin + (right - Margin) * TitleBlockShare;
    SheetLayout layout;
    layout.titleBlock = QRectF(QPointF(Margin, top), QPointF(titleRight, scaleTop));
    // The legend column reaches down to the method line, beside the scale band as well as the
    // title block.
    layout.legend = QRectF(QPointF(titleRight + SheetLayout::ColumnGap, top), QPointF(right, methodTop));
    layout.scale = QRectF(QPointF(Margin, scaleTop), QPointF(titleRight, methodTop));
    layout.methodLine = QPointF(Margin, methodTop);
    return layout;
}
