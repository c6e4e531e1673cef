#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class CanvasPicture;

// Draws on the print page's sheet, the part of the page canvas below the map, in page pixels
// (1/96 inch from the page's top-left corner): converts them to the canvas's user units (the
// map's scale goes on below the map) and measures texts in page pixels. The canvas's font and
// line width are given back as they were when the pen goes.
class SheetPen {
public:
    explicit SheetPen(CanvasPicture &page);
    ~SheetPen();
    SheetPen(const SheetPen &) = delete;
    SheetPen &operator=(const SheetPen &) = delete;

    double width() const;
    double height() const;
    // Where the map ends and the sheet begins.
    double sheetTop() const;

    // Page pixels per user unit along X: the map's scale.
    double pixelsPerUnit() const;

    void setFont(double points, bool bold = false);
    // The colour of the texts written from now on (black until set).
    void setInk(const QColor &color);
    double textWidth(const QString &text) const;
    double lineHeight() const;
    // Writes `text` with its top-left corner at `topLeft`.
    void text(QPointF topLeft, const QString &text);
    void line(QPointF from, QPointF to, const QColor &color, int widthPixels = 1);
    void box(const QRectF &area, const QColor &color);
    // The lines `text` takes at most `width` wide: each line as long as fits, broken after a blank
    // when the line holds one, else between characters (Japanese has no blanks). A character
    // wider than `width` still gets a line of its own.
    QStringList wrapped(const QString &text, double width) const;
    // The same, at most `maxLines` lines, the last one of a longer text ending in "…".
    QStringList wrapped(const QString &text, double width, int maxLines) const;
    // `pagePixels` in the page's user units.
    QRectF userArea(const QRectF &pagePixels) const;

private:
    QPointF user(QPointF pagePixels) const;
    QSizeF pagePixels(QSizeF userSize) const;

    CanvasPicture &m_page;
    double m_savedFontSize;
    QColor m_savedInk;
    int m_savedLineWidth;
};

// The areas of the sheet, in page pixels.
struct SheetLayout {
    // Page pixels between the sheet's columns.
    static constexpr double ColumnGap = 32;

    QRectF titleBlock; // left: the title and the survey's fields
    QRectF legend; // right: the legend with values
    QRectF scale; // bottom left: the scale bar and the mesh spacing
    QPointF methodLine; // bottom: the points measured and the interpolation

    static SheetLayout of(const SheetPen &pen);
};
