#pragma once

#include "drawing/SheetFit.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CanvasPicture;
class QPainter;

// The kinds of page file, named by the file's extension.
enum class PageFileFormat { Png, Pdf, Svg };

// The format named by the extension of `path` (any case); nothing for another extension.
std::optional<PageFileFormat> pageFileFormatOf(const QString &path);

// Writes the print page's picture to a file: PNG as the page image, PDF and SVG by replaying the
// drawing, so that lines, texts and fill bands stay vectors. The file is made in
// memory and written with writeFileSafely, so a failure never leaves a partial file under `path`
// (an older file there stays as it was) and a link at `path` is replaced, not followed.
class PrintPageFile {
public:
    // Empty on success, else one line saying what failed. The `following` pages (the measured
    // values' table) go after the page in a PDF, and to files of their own beside a PNG or SVG
    // (followingPagePath); without them the file is what it always was.
    static QString write(const CanvasPicture &page, const QString &path, PageFileFormat format,
        const std::vector<const CanvasPicture *> &following = {});
    // As write, for a page that is dropped afterwards (the batch mode): a PNG is made from the
    // picture's own image without copying it, which leaves the picture blank.
    static QString writeAndDrop(CanvasPicture &page, const QString &path, PageFileFormat format,
        const std::vector<const CanvasPicture *> &following = {});
    // One A4 sheet drawn by the caller: `printable` is the sheet's printable area in the
    // painter's device units.
    using Sheet = std::function<void(QPainter &painter, const QRectF &printable)>;
    // The page's picture on a sheet, as the page files place it.
    static Sheet pictureSheet(const CanvasPicture &page);
    // Writes `sheets` in order as one PDF at `dpi`, or the first alone as a PNG or SVG (at `dpi`
    // for the PNG), made in memory and written safely as write() does, on A4 turned as
    // `orientation` says. Empty on success, else one line saying what failed.
    static QString writeSheets(const QString &path, PageFileFormat format, const std::vector<Sheet> &sheets,
        double dpi, SheetFit::Orientation orientation = SheetFit::Orientation::Portrait);
    // The file of the page `index` (from 0) of those titled `title` (CanvasPicture::pageTitle,
    // "測定値一覧" when empty) after the one at `path`: "map-測定値一覧.png",
    // "map-測定値一覧-2.png" ... "map-線量評価.png".
    static QString followingPagePath(const QString &path, int index, const QString &title = QString());
};
