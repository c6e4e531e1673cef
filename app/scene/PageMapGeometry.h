#pragma once

#include "drawing/TextMeasure.h"

#include <QMarginsF>
#include <QPointF>
#include <QRectF>

class CanvasPicture;

// The map on the print page in page pixels (1/96 inch from the page's top-left corner), the
// units every placement on the page works in, and back to the map's user units.
class PageMapGeometry {
public:
    explicit PageMapGeometry(const CanvasPicture &page);

    QPointF toPage(QPointF user) const;
    QRectF toPage(const QRectF &user) const;
    QPointF toUser(QPointF page) const;
    QRectF toUser(const QRectF &page) const;
    // Page pixels per user unit along X (the markers' radius is measured along X).
    double pixelsPerUnitX() const;

private:
    const CanvasPicture &m_page;
    QRectF m_area;
};

// Moves the survey's map (its scale already set on `page`) inward from the edges of the page's
// map part by `insets` page pixels, so that what goes around it (the distances along its edges,
// the colour strip under it) stays on the sheet. Only the mapping changes.
void insetPageMap(CanvasPicture &page, const QMarginsF &insets);

// Texts measured in page pixels at `points` in the page's font; the font size is given back.
TextMeasure pageTextMeasure(CanvasPicture &page, double points);
