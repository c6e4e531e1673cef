/*
 * Reads one page of a PDF through the poppler tools and checks its layout. pdftotext -bbox-layout
 * gives the sheet size and each word's box. pdftocairo -svg gives the drawn paths: white-stroked
 * curved paths become curve-label texts, square black closed curves on mesh crossings become
 * markers, and the grey mesh lines give the map frame. readPdfPage fills a PageInventory in that
 * order, with words first since the sheet size comes from them. pageProblems then tests each text
 * against the other texts, the markers, the frame and the printable margins, and problemsOfKind
 * and describeProblems filter and print the result.
 */
#include "PageInspection.h"

#include "drawing/CurveLabels.h"
#include "drawing/PageObstacles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr double PointsPerMm = 72 / 25.4;
constexpr double SheetMarginMm = 10;
// The share of a line box's height above and below that is font room rather than ink.
constexpr double LineBoxSlackShare = 0.15;
// Rounding of the page's own coordinates: a box this close to an edge still counts as inside.
constexpr double EdgeTolerance = 0.5;
// The mesh lines' grey.
const QString MeshStroke = QStringLiteral("stroke:rgb(50.195312%,50.195312%,50.195312%)");
const QString BlackStroke = QStringLiteral("stroke:rgb(0%,0%,0%)");
const QString WhiteStroke = QStringLiteral("stroke:rgb(100%,100%,100%)");
// What a curve label reads is not in the PDF's text; its outline stands for it.
const QString CurveLabelText = QStringLiteral("(curve label)");

// For a 10-point line box, 1.5 points come off the top and bottom and 0.5 off each side, so texts
// whose boxes only touch at their font room do not count as overlapping.
QRectF inkBox(const QRectF &box)
{
    const double slack = box.height() * LineBoxSlackShare;
    return box.adjusted(EdgeTolerance, slack, -EdgeTolerance, -slack);
}

// The area a text covers: a turned text its outline (already the glyphs' own extent), any
// other its line box less the font's room above and below.
QPolygonF inkArea(const PageText &text)
{
    return text.outline.isEmpty() ? PageObstacles::polygonOf(inkBox(text.box)) : text.outline;
}

// Requires an intersection of positive area: two boxes sharing only an edge do not overlap.
bool overlap(const QRectF &a, const QRectF &b)
{
    return a.intersected(b).isValid() && !a.intersected(b).isEmpty();
}

// Returns an empty string when the tool does not finish within 60 seconds, crashes or exits
// non-zero. Callers take empty output as no result.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// &amp; is replaced last, so an escaped "&amp;lt;" becomes the literal "&lt;" rather than "<".
QString unescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The words and sheet size of one page, from pdftotext -bbox-layout.
bool readWords(const QString &pdfPath, int page, PageInventory &inventory)
{
    const QString number = QString::number(page);
    const QString xhtml = runTool(QStringLiteral("pdftotext"),
        { "-bbox-layout", "-f", number, "-l", number, pdfPath, QStringLiteral("-") });
    // No page element means the tool failed or the page does not exist, and the page is then
    // reported as unreadable.
    static const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch size = pageSize.match(xhtml);
    if (!size.hasMatch())
        return false;
    inventory.sheet = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    // Coordinates may be negative for words that start off the sheet. Word text holds no raw '<'
    // because pdftotext escapes it, which unescaped undoes.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
        const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
        inventory.texts.push_back({ unescaped(w.captured(5)), QRectF(topLeft, bottomRight) });
    }
    return true;
}

// One drawn SVG path: local and points hold the same pairs, before and after the transform.
struct SvgPath {
    QString style;
    std::vector<QPointF> local; // every coordinate pair of the path, control points too
    QTransform transform; // from the path's own coordinates to the sheet
    std::vector<QPointF> points; // the pairs on the sheet
    // Counts only absolute 'C' commands; a closed path with at least four of them is taken as a
    // circle.
    int curves = 0;
    bool closed = false;
};

// The drawn paths of a cairo SVG page (glyph definitions left out), on the sheet.
std::vector<SvgPath> drawnPaths(const QString &svg)
{
    std::vector<SvgPath> paths;
    // Glyph shapes are defined inside <defs>; the search starts after it, or at the start when
    // indexOf gives −1 and no defs exist.
    const qsizetype drawing = svg.indexOf(QLatin1String("</defs>"));
    static const QRegularExpression element(
        QStringLiteral("<path style=\"([^\"]*)\" d=\"([^\"]*)\"(?: transform=\"matrix\\(([^)]*)\\)\")?"));
    static const QRegularExpression numberPattern(QStringLiteral("-?[0-9]+(?:\\.[0-9]+)?"));
    for (auto it = element.globalMatch(svg, std::max<qsizetype>(drawing, 0)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        SvgPath path;
        // With no matrix attribute, or one not of six numbers, the transform stays the identity.
        if (const QStringList matrix = m.captured(3).split(QLatin1Char(',')); matrix.size() == 6)
            path.transform = QTransform(matrix[0].toDouble(), matrix[1].toDouble(), matrix[2].toDouble(),
                matrix[3].toDouble(), matrix[4].toDouble(), matrix[5].toDouble());
        path.style = m.captured(1);
        const QString data = m.captured(2);
        path.curves = int(data.count(QLatin1Char('C')));
        path.closed = data.contains(QLatin1Char('Z'));
        std::vector<double> numbers;
        for (auto n = numberPattern.globalMatch(data); n.hasNext();)
            numbers.push_back(n.next().captured().toDouble());
        // Numbers are paired in order regardless of the command letters between them; an odd last
        // number is left out.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            path.local.emplace_back(numbers[i], numbers[i + 1]);
            path.points.push_back(path.transform.map(path.local.back()));
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

QRectF boundsOf(const std::vector<QPointF> &points)
{
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The frame one mesh beyond the outermost of the distinct positions of the mesh lines.
std::optional<QRectF> frameAround(const std::set<double> &columns, const std::set<double> &rows)
{
    // At least two distinct positions are needed each way to know the spacing. For columns at 100,
    // 150 and 200, the pitch is (200 − 100) / 2 = 50 and the frame runs from 50 to 250.
    if (columns.size() < 2 || rows.size() < 2)
        return std::nullopt;
    const double pitchX = (*columns.rbegin() - *columns.begin()) / double(columns.size() - 1);
    const double pitchY = (*rows.rbegin() - *rows.begin()) / double(rows.size() - 1);
    return QRectF(QPointF(*columns.begin() - pitchX, *rows.begin() - pitchY),
        QPointF(*columns.rbegin() + pitchX, *rows.rbegin() + pitchY));
}

// Markers and the map frame from the page's vector drawing (pdftocairo -svg).
void readFigures(const QString &pdfPath, int page, PageInventory &inventory)
{
    QTemporaryDir folder;
    const QString svgPath = folder.filePath(QStringLiteral("page.svg"));
    const QString number = QString::number(page);
    QProcess tool;
    tool.start(QStringLiteral("pdftocairo"), { "-svg", "-f", number, "-l", number, pdfPath, svgPath });
    // Any failure leaves no markers and no frame, so later checks that need them find nothing to
    // test against.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return;
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::vector<SvgPath> paths = drawnPaths(QString::fromUtf8(file.readAll()));
    std::set<double> columns, rows;
    std::vector<QRectF> circles;
    for (const SvgPath &path : paths) {
        const QRectF bounds = boundsOf(path.points);
        // A curve label: glyph outlines turned along its curve, stroked white as its halo.
        if (path.style.contains(WhiteStroke) && path.curves > 0)
            inventory.texts.push_back({ CurveLabelText, bounds,
                path.transform.map(PageObstacles::polygonOf(boundsOf(path.local))) });
        if (path.style.contains(BlackStroke) && path.closed && path.curves >= 4
            && std::abs(bounds.width() - bounds.height()) < EdgeTolerance)
            circles.push_back(bounds);
        // A mesh line is a grey straight segment of exactly two points: zero width makes it a
        // column, zero height a row.
        if (path.style.contains(MeshStroke) && path.points.size() == 2 && path.curves == 0) {
            // Positions rounded to a tenth of a point, so that one line drawn twice counts once.
            if (bounds.width() < 0.01)
                columns.insert(std::round(bounds.left() * 10) / 10);
            else if (bounds.height() < 0.01)
                rows.insert(std::round(bounds.top() * 10) / 10);
        }
    }
    // A marker is a circle on a crossing of the mesh, a measured point.
    const auto onMesh = [](const std::set<double> &lines, double at) {
        // A circle counts as a marker only when its centre is within 0.2 point of both a column
        // and a row.
        return std::any_of(
            lines.begin(), lines.end(), [at](double line) { return std::abs(line - at) < 0.2; });
    };
    for (const QRectF &circle : circles)
        if (onMesh(columns, circle.center().x()) && onMesh(rows, circle.center().y()))
            inventory.markers.push_back(circle);
    inventory.mapFrame = frameAround(columns, rows);
}

const char *kindName(PageProblemKind kind)
{
    switch (kind) {
    case PageProblemKind::TextsOverlap:
        return "texts overlap";
    case PageProblemKind::TextOverMarker:
        return "text over a marker";
    case PageProblemKind::TextCrossesFrame:
        return "text crosses the map frame";
    case PageProblemKind::TextOutsideMargins:
        return "text outside the margins";
    }
    // Reached only for a kind not listed above.
    return "";
}

} // namespace

QRectF PageInventory::printableArea() const
{
    // The sheet less the margin on every side; on a 595 × 842 point sheet with a 28.35-point
    // margin, that is a 538.3 × 785.3 area starting at (28.35, 28.35).
    return QRectF(QPointF(margin, margin), sheet - QSizeF(2 * margin, 2 * margin));
}

std::vector<PageProblem> pageProblems(const PageInventory &page)
{
    std::vector<PageProblem> problems;
    // Widened by the tolerance, so a box landing on the margin after rounding still counts as
    // inside.
    const QRectF printable
        = page.printableArea().adjusted(-EdgeTolerance, -EdgeTolerance, EdgeTolerance, EdgeTolerance);
    std::vector<QRectF> inks;
    std::vector<QPolygonF> areas;
    // areas and inks are parallel to page.texts by index.
    for (const PageText &text : page.texts) {
        areas.push_back(inkArea(text));
        inks.push_back(areas.back().boundingRect());
    }
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        const PageText &text = page.texts[i];
        // Each pair is tested once, j > i: first by cheap bounding boxes, then by the exact
        // polygons, so a turned label near a straight text overlaps only where their outlines
        // meet.
        for (std::size_t j = i + 1; j < page.texts.size(); ++j)
            if (overlap(inks[i], inks[j]) && convexPolygonsOverlap(areas[i], areas[j]))
                problems.push_back({ PageProblemKind::TextsOverlap, text, page.texts[j].text });
        if (std::any_of(page.markers.begin(), page.markers.end(), [&](const QRectF &marker) {
                return overlap(inks[i], marker)
                    && convexPolygonsOverlap(areas[i], PageObstacles::polygonOf(marker));
            }))
            problems.push_back({ PageProblemKind::TextOverMarker, text, QString() });
        // A text counts only when it overlaps the frame without lying wholly inside it; texts
        // entirely outside the frame are not counted.
        if (page.mapFrame && overlap(inks[i], *page.mapFrame) && !page.mapFrame->contains(inks[i]))
            problems.push_back({ PageProblemKind::TextCrossesFrame, text, QString() });
        // Margins are checked against the full line box, not the trimmed ink.
        if (!printable.contains(text.box))
            problems.push_back({ PageProblemKind::TextOutsideMargins, text, QString() });
    }
    return problems;
}

// Keeps the problems' original order.
std::vector<PageProblem> problemsOfKind(const std::vector<PageProblem> &problems, PageProblemKind kind)
{
    std::vector<PageProblem> chosen;
    std::copy_if(problems.begin(), problems.end(), std::back_inserter(chosen),
        [kind](const PageProblem &p) { return p.kind == kind; });
    return chosen;
}

QString describeProblems(const std::vector<PageProblem> &problems, int limit)
{
    QStringList lines;
    for (const PageProblem &p : problems) {
        // After limit lines, a final line gives the total and the rest are left out. A negative
        // limit never matches, so every problem is listed.
        if (lines.size() == limit) {
            lines << QStringLiteral("... %1 problems in all").arg(problems.size());
            break;
        }
        const QRectF &b = p.text.box;
        QString line = QStringLiteral("%1: \"%2\" at (%3, %4)–(%5, %6)")
                           .arg(QLatin1String(kindName(p.kind)), p.text.text)
                           .arg(b.left(), 0, 'f', 1)
                           .arg(b.top(), 0, 'f', 1)
                           .arg(b.right(), 0, 'f', 1)
                           .arg(b.bottom(), 0, 'f', 1);
        if (!p.other.isEmpty())
            line += QStringLiteral(" and \"%1\"").arg(p.other);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

std::optional<PageInventory> readPdfPage(const QString &pdfPath, int page)
{
    PageInventory inventory;
    // The margin is set before the words are read, because printableArea depends on it.
    inventory.margin = SheetMarginMm * PointsPerMm;
    if (!readWords(pdfPath, page, inventory))
        return std::nullopt;
    // Figures are read on a best-effort basis: a failed pdftocairo still returns the words.
    readFigures(pdfPath, page, inventory);
    return inventory;
}

QString pdfLayoutText(const QString &pdfPath)
{
    // -layout keeps the page's line arrangement, so one drawn line reads back as one text line.
    return runTool(QStringLiteral("pdftotext"), { "-layout", pdfPath, QStringLiteral("-") });
}

QStringList missingNumbers(const QString &text, const QStringList &expected)
{
    QMap<QString, int> found;
    // Digits and dots only: "2025年3月15日" gives 2025, 3 and 15, and "1,000" gives 1 and 000.
    static const QRegularExpression number(QStringLiteral("[0-9][0-9.]*"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        QString run = it.next().captured();
        // A sentence's full stop after a number is not part of it.
        while (run.endsWith(QLatin1Char('.')))
            run.chop(1);
        ++found[run];
    }
    QStringList missing;
    for (const QString &n : expected)
        if (found[n]-- <= 0)
            missing << n;
    return missing;
}
