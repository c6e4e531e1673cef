/*
 * Writes and reads the underlay section item by item, in the layout the header gives. readNumber
 * and readPoint wrap the reader's range-checked number reads. read fills a local PlanUnderlay and
 * hands it over only when every item has been read, so a failure leaves the caller's underlay as
 * it was.
 */
#include "model/UnderlaySection.h"

#include "model/SurveyLimits.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

namespace {

// The only version read accepts: readCount(version, version, …) fails on any other.
constexpr int version = 1;
// A PDF drawing set has a few pages; far more is no drawing.
constexpr int maxPage = 9999;
// Pixels of an image and centimetres of a room, with room to spare in both directions.
constexpr NumberRange pixelRange { -1e6, 1e6, false };
constexpr NumberRange placeRange { -1e6, 1e6, false };

bool readNumber(SurveyTextReader &reader, const NumberRange &range, double &number)
{
    SurveyValue value;
    if (!reader.readNumber(range, value))
        return false;
    number = value.toDouble();
    return true;
}

bool readPoint(SurveyTextReader &reader, const NumberRange &range, QPointF &point)
{
    double x = 0, y = 0;
    if (!readNumber(reader, range, x) || !readNumber(reader, range, y))
        return false;
    point = QPointF(x, y);
    return true;
}

} // namespace

namespace UnderlaySection {

// TrailingSections::read compares the next line with this to choose the section.
const QString Caption = QStringLiteral("[平面図]");

void write(SurveyTextWriter &writer, const PlanUnderlay &underlay)
{
    writer.text(QStringLiteral("平面図"), Caption);
    // Written right after the caption, so read checks the version before anything else.
    writer.plainNumber(version);
    writer.text(QStringLiteral("平面図のファイル名"), underlay.fileName);
    writer.plainNumber(underlay.page);
    // Four lines per point, pixel x, pixel y, X cm and Y cm; read walks read.points in the same
    // order and count.
    for (const UnderlayControlPoint &point : underlay.points) {
        writer.plainNumber(point.pixel.x());
        writer.plainNumber(point.pixel.y());
        writer.plainNumber(point.placeCm.x());
        writer.plainNumber(point.placeCm.y());
    }
    writer.plainNumber(underlay.opacityPercent);
}

bool read(SurveyTextReader &reader, std::optional<PlanUnderlay> &underlay)
{
    QString caption;
    int sectionVersion = 0;
    PlanUnderlay read;
    // The caption is read but not compared, because the caller has already matched it. Any version
    // other than 1, or a page outside 0 to 9999, fails here.
    if (!reader.readText(caption) || !reader.readCount(version, version, sectionVersion)
        || !reader.readText(read.fileName) || !reader.readCount(0, maxPage, read.page))
        return false;
    // The loop runs over a default-made underlay's points, so it reads as many points as the type
    // holds, the same number write emits.
    for (UnderlayControlPoint &point : read.points) {
        if (!readPoint(reader, pixelRange, point.pixel) || !readPoint(reader, placeRange, point.placeCm))
            return false;
    }
    if (!reader.readCount(0, 100, read.opacityPercent))
        return false;
    // Moved into the caller's optional only after every item has passed.
    underlay = std::move(read);
    return true;
}

} // namespace UnderlaySection
