/*
 * Converts points and rectangles between the map's user units and page pixels, and moves the map
 * inward on the page by rewriting its scale. PageMapGeometry keeps a reference to the picture and
 * reads its scale on every call, measured against the layout rectangle from (0, 0). A geometry
 * made before insetPageMap therefore already sees the new mapping. The measure from
 * pageTextMeasure holds the page by reference, so the page must outlive it.
 */
#include "scene/PageMapGeometry.h"

#include "scene/CanvasPicture.h"

#include <cmath>

PageMapGeometry::PageMapGeometry(const CanvasPicture &page)
    : m_page(page)
    , m_area(QPointF(0, 0), QSizeF(page.layoutSize()))
{
}

QPointF PageMapGeometry::toPage(QPointF user) const
{
    return m_page.scale().toDevice(user, m_area);
}

QRectF PageMapGeometry::toPage(const QRectF &user) const
{
    // When the scale runs one axis the other way, the converted corners swap; normalized() keeps
    // the width and height positive.
    return QRectF(toPage(user.topLeft()), toPage(user.bottomRight())).normalized();
}

QPointF PageMapGeometry::toUser(QPointF page) const
{
    return m_page.scale().toUser(page, m_area);
}

QRectF PageMapGeometry::toUser(const QRectF &page) const
{
    return QRectF(toUser(page.topLeft()), toUser(page.bottomRight())).normalized();
}

double PageMapGeometry::pixelsPerUnitX() const
{
    // The scale may run X either way, so the absolute value is taken to give a length.
    return std::fabs(m_page.scale().deviceUnitsPerUserX(m_area));
}

void insetPageMap(CanvasPicture &page, const QMarginsF &insets)
{
    const double width = page.layoutSize().width();
    // The scale spans scaleSpan pixels of the height when that is set, otherwise the whole page
    // height.
    const double span = page.scaleSpan() > 0 ? page.scaleSpan() : page.layoutSize().height();
    const double innerWidth = width - insets.left() - insets.right();
    const double innerHeight = span - insets.top() - insets.bottom();
    if (innerWidth <= 0 || innerHeight <= 0)
        return;
    // Example: 1000 user units wide on an 881-pixel page with insets of 40 and 41 leaves an inner
    // width of 800, so 1.25 units per pixel. The left edge moves back by 50 units and the width
    // becomes 1101.25 units, so the old 1000 units now fill 800 pixels starting 40 pixels in.
    const double unitsPerPixelX = page.scaleWidth() / innerWidth;
    const double unitsPerPixelY = page.scaleHeight() / innerHeight;
    page.setScaleLeft(page.scaleLeft() - insets.left() * unitsPerPixelX);
    page.setScaleTop(page.scaleTop() - insets.top() * unitsPerPixelY);
    page.setScaleWidth(width * unitsPerPixelX);
    page.setScaleHeight(span * unitsPerPixelY);
}

TextMeasure pageTextMeasure(CanvasPicture &page, double points)
{
    return [&page, points](const QString &text) {
        // The font is set only for the measurement and then put back. The size is converted
        // through the scale at call time, so the measure follows any later insetPageMap.
        const double saved = page.fontSize();
        page.setFontSize(points);
        const QSizeF user = page.textSize(text);
        page.setFontSize(saved);
        const QRectF area(QPointF(0, 0), QSizeF(page.layoutSize()));
        return QSizeF(user.width() * std::fabs(page.scale().deviceUnitsPerUserX(area)),
            user.height() * std::fabs(page.scale().deviceUnitsPerUserY(area)));
    };
}
