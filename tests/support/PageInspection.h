#pragma once

// What a rendered page shows, as boxes on the sheet, and the collisions among them: texts over
// texts, texts over point markers, texts across the map frame, texts outside the sheet's margins.
// Read from a PDF page (pdftotext and pdftocairo of poppler-utils) or, in PictureInspection.h,
// from the picture the page is drawn from. Every box is in points (1/72 inch) from the sheet's
// top-left corner.
#include <QMap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct PageText {
    QString text;
    QRectF box;
    QPolygonF outline = {}; // a text turned along a curve: its turned box (the box holds it)
};

struct PageInventory {
    QSizeF sheet; // the whole sheet
    double margin = 0; // the least distance of anything from the sheet's edges
    std::vector<PageText> texts;
    std::vector<QRectF> markers; // the measured points' markers
    std::optional<QRectF> mapFrame; // the map's own area, when the page shows where it is

    QRectF printableArea() const;
};

enum class PageProblemKind { TextsOverlap, TextOverMarker, TextCrossesFrame, TextOutsideMargins };

struct PageProblem {
    PageProblemKind kind;
    PageText text;
    QString other; // the other text of an overlap
};

// Every collision on the page. A text's box is the line box of its font, taller than the glyphs'
// ink; boxes are therefore shrunk by a share of their height above and below before they are
// compared, so that two lines set close together do not count as overlapping.
std::vector<PageProblem> pageProblems(const PageInventory &page);

// One line per problem, for a test's failure message (at most `limit` lines and a count).
QString describeProblems(const std::vector<PageProblem> &problems, int limit = 12);

// The problems of one kind.
std::vector<PageProblem> problemsOfKind(const std::vector<PageProblem> &problems, PageProblemKind kind);

// Page `page` (from 1) of a PDF file: its texts (words as pdftotext finds them, and the curve
// labels, which are outlines in the PDF, as "(curve label)"), the markers (black circles
// centred on crossings of the map's mesh) and, when the map's mesh is drawn, the map frame of
// a grid survey: one mesh beyond its outer lines on every side, as the grid set-up scales the map. Nothing
// when the file cannot be read.
std::optional<PageInventory> readPdfPage(const QString &pdfPath, int page = 1);

// The text of a PDF in layout mode (pdftotext -layout), every page.
QString pdfLayoutText(const QString &pdfPath);

// The numbers of `expected` that `text` does not carry as often as they are listed; a number is
// a whole run of digits and points in the text ("0.5" is not found in "10.5").
QStringList missingNumbers(const QString &text, const QStringList &expected);
