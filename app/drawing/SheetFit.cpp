/*
 * Converts the A4 sheet and its margin from millimetres to pixels at a given dpi, and places page
 * content in the printable area, scaled to fit with its proportions kept.
 */
#include "drawing/SheetFit.h"

QSizeF SheetFit::a4Pixels(double dpi, Orientation orientation)
{
    // At 96 dpi the portrait sheet is about 793.7 × 1122.5 pixels.
    const QSizeF portrait = QSizeF(A4WidthMm, A4HeightMm) * (dpi / MmPerInch);
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

QRectF SheetFit::fitted(QSizeF content, const QRectF &area)
{
    if (content.isEmpty() || area.isEmpty())
        return QRectF(area.topLeft(), QSizeF(0, 0));
    content.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF(area.center().x() - content.width() / 2, area.top()), content);
}

QRectF SheetFit::printableArea(double dpi, Orientation orientation)
{
    const double margin = SheetMarginMm * dpi / MmPerInch;
    const QSizeF sheet = a4Pixels(dpi, orientation);
    return QRectF(margin, margin, sheet.width() - 2 * margin, sheet.height() - 2 * margin);
}
