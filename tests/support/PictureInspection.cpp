/*
 * Builds a PageInventory from a CanvasPicture's recorded drawing, placing each item on an A4 sheet
 * in points the way the page files fit the printed part. SheetMapping carries every position from
 * user units to picture pixels to sheet points. inventoryOf walks the drawing and then the
 * annotations, collecting texts, curve labels and circle markers. It then adds the room plan's
 * text areas and the map frame, and puts back the font that measuring text changed.
 */
#include "PictureInspection.h"

#include "drawing/SheetFit.h"
#include "scene/CanvasPicture.h"

namespace {

constexpr double PointsPerInch = 72;

// Image pixels of the printed part to points on the A4 sheet, as the page files fit it.
class SheetMapping {
public:
    explicit SheetMapping(const CanvasPicture &picture)
        : m_printed(picture.printedPixelSize())
        , m_fitted(SheetFit::fitted(QSizeF(m_printed), SheetFit::printableArea(PointsPerInch)))
    {
    }
    QPointF point(QPointF pixel) const
    {
        // One scale, taken from the widths, serves both axes. A printed part of zero width gives
        // scale 0, which puts every point at the fitted area's top-left corner.
        const double scale = m_printed.width() > 0 ? m_fitted.width() / m_printed.width() : 0;
        return m_fitted.topLeft() + pixel * scale;
    }
    QRectF box(const CanvasPicture &picture, const QRectF &user) const
    {
        // The two mapped corners can come out swapped, and normalizing keeps the box's width and
        // height positive either way.
        return QRectF(
            point(picture.userToPixel(user.topLeft())), point(picture.userToPixel(user.bottomRight())))
            .normalized();
    }

    QPolygonF polygon(const CanvasPicture &picture, const QPolygonF &user) const
    {
        QPolygonF onSheet;
        for (const QPointF &corner : user)
            onSheet << point(picture.userToPixel(corner));
        return onSheet;
    }

private:
    QSize m_printed;
    QRectF m_fitted;
};

// The box of a text primitive in user units, measured in its own font by the picture.
QRectF textBox(CanvasPicture &picture, const CanvasPrimitive &text)
{
    // Measuring switches the picture's current font to the primitive's; inventoryOf restores name
    // and size once its loop ends.
    picture.setFontName(text.detail->fontName);
    picture.setFontSize(text.detail->fontSize);
    picture.setFontBold(text.detail->bold);
    picture.setFontItalic(text.detail->italic);
    return QRectF(text.from, picture.textSize(text.text()));
}

} // namespace

PageInventory inventoryOf(CanvasPicture &picture)
{
    PageInventory page;
    page.sheet = SheetFit::a4Pixels(PointsPerInch);
    // SheetMarginMm is turned into points: millimetres × 72 / MmPerInch.
    page.margin = SheetFit::SheetMarginMm * PointsPerInch / SheetFit::MmPerInch;
    const SheetMapping sheet(picture);
    const QString fontName = picture.fontName();
    const double fontSize = picture.fontSize();
    for (const auto *primitives : { &picture.primitives(), &picture.annotations() })
        for (const CanvasPrimitive &p : *primitives) {
            // A text's box is measured from its start point. A curve label takes the bounding rect
            // of its turned box and keeps that box as its outline. A circle becomes the square
            // around its centre, so radius 3 at (10, 10) spans 7..13 on each axis. Other kinds are
            // skipped.
            if (p.kind == CanvasPrimitiveKind::Text)
                page.texts.push_back({ p.text(), sheet.box(picture, textBox(picture, p)) });
            else if (p.kind == CanvasPrimitiveKind::HaloText)
                page.texts.push_back({ p.text(), sheet.box(picture, p.detail->box.boundingRect()),
                    sheet.polygon(picture, p.detail->box) });
            else if (p.kind == CanvasPrimitiveKind::Circle)
                page.markers.push_back(sheet.box(picture,
                    QRectF(p.from - QPointF(p.radius, p.radius), QSizeF(2 * p.radius, 2 * p.radius))));
        }
    // Only name and size are put back; bold and italic end up off whatever they were before.
    picture.setFontName(fontName);
    picture.setFontSize(fontSize);
    picture.setFontBold(false);
    picture.setFontItalic(false);
    for (const QRectF &area : picture.planTextAreas())
        page.texts.push_back({ QStringLiteral("(plan)"), sheet.box(picture, area) });
    const CanvasScale map(
        picture.scaleLeft(), picture.scaleTop(), picture.scaleWidth(), picture.scaleHeight());
    // The frame is the user scale's rectangle, mapped like any other box.
    page.mapFrame = sheet.box(picture, QRectF(map.left(), map.top(), map.width(), map.height()));
    return page;
}
