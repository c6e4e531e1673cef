/*
 * Gives the layout overlay on a canvas its fixed look: kinds, colours, border widths and the label
 * font. The table and the figures take their colour and widths from `style`, and the rest are
 * fixed. It then hides the seven shapes and the two lines, which leaves the labels' visibility
 * unchanged.
 */
#include "windows/map/LayoutOverlayStyle.h"

#include "ui/Canvas.h"

void styleLayoutOverlay(Canvas &canvas, const LayoutOverlayStyle &style)
{
    const QColor red(255, 0, 0);
    // Shape1 becomes a filled red circle, and Line5 and Line6 become one-pixel red lines.
    OverlayShape &dot = canvas.shape(QStringLiteral("Shape1"));
    dot.setKind(OverlayShapeKind::Circle);
    dot.setBorderColor(red);
    dot.setFilled(true);
    dot.setFillColor(red);
    for (const char *name : { "Line5", "Line6" }) {
        OverlayLine &line = canvas.line(QString::fromLatin1(name));
        line.setColor(red);
        line.setWidth(1);
    }
    // Only Shape2 has a fixed grey border, five wide, that does not follow `style`.
    OverlayShape &room = canvas.shape(QStringLiteral("Shape2"));
    room.setBorderColor(QColor(128, 128, 128));
    room.setBorderWidth(5);
    // Shape3 takes its width from tableWidth, while Shape4, 5, 7 and 8 take figureWidth. All of
    // them share figureColor.
    OverlayShape &table = canvas.shape(QStringLiteral("Shape3"));
    table.setBorderColor(style.figureColor);
    table.setBorderWidth(style.tableWidth);
    for (const char *name : { "Shape4", "Shape5", "Shape7", "Shape8" }) {
        OverlayShape &shape = canvas.shape(QString::fromLatin1(name));
        shape.setBorderColor(style.figureColor);
        shape.setBorderWidth(style.figureWidth);
    }
    // Only Shape4 is made an ellipse. Its border was already set in the loop above.
    canvas.shape(QStringLiteral("Shape4")).setKind(OverlayShapeKind::Ellipse);
    for (const char *name : { "Label8", "Label16", "Label17" }) {
        OverlayLabel &label = canvas.label(QString::fromLatin1(name));
        label.setFontName(QStringLiteral("メイリオ"));
        label.setColor(Qt::black);
    }
    // Nothing is shown before the first layout is placed.
    for (const char *name : { "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape7", "Shape8" })
        canvas.shape(QString::fromLatin1(name)).setVisible(false);
    canvas.line(QStringLiteral("Line5")).setVisible(false);
    canvas.line(QStringLiteral("Line6")).setVisible(false);
}
