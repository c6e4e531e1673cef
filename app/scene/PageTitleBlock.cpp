/*
 * Builds the title block's fields from a survey and the page facts, then draws them in a given
 * area. titleBlockFields walks a fixed table of items, parts, conditions, headings and facts. It
 * marks empty record items as missing and drops empty conditions and facts. drawTitleBlock draws
 * the title, then looks for a layout: each try sets a font, rewraps the fields with wrapFields and
 * packs them with placeInColumns. The first layout that fits is drawn; if none fits, the last try
 * (two columns at 5 points) is drawn and its overflow is cut with an ellipsis.
 */
#include "scene/PageTitleBlock.h"

#include "model/CalibratedMeasures.h"
#include "model/MeasurementSchedule.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/PageSheet.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("散乱線分布図");
// Page pixels before the caption of a part of an item.
constexpr double PartIndent = 10;
const QColor Ink(Qt::black);
const QColor MissingInk(0x80, 0x80, 0x80);
const QString Ellipsis = QStringLiteral("…");
constexpr double TitlePoints = 14;
// The fields' font: the largest of these steps at which they fit, in one column down to
// SmallestOneColumnPoints, then in two columns.
constexpr double FieldPoints = 9;
// With steps of 0.5 from FieldPoints, one column is tried at 9, 8.5, 8, 7.5 and 7 points before
// two columns are tried.
constexpr double SmallestOneColumnPoints = 7;
constexpr double SmallestFieldPoints = 5;
constexpr double FieldPointStep = 0.5;
constexpr double CaptionGap = 12;
constexpr double TitleGap = 6;
constexpr double FieldColumnGap = 16;

// The texts, each wrapped beside its caption, at the pen's current font.
struct FieldLines {
    // The widest caption, counting a part's indent; every field's text starts after it, so all
    // texts line up.
    double captionWidth = 0;
    std::vector<QStringList> lines;
    int lineCount = 0;
};

// The column (from 0) of each field when the fields go down the columns in order, a field never
// split between two; false when they do not all fit `rows` lines a column.
bool placeInColumns(const FieldLines &wrapped, int columns, int rows, std::vector<int> &column)
{
    column.assign(wrapped.lines.size(), 0);
    int current = 0, used = 0;
    for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
        const int lines = int(wrapped.lines[i].size());
        // A field moves on only when it would overflow, its column already holds something and
        // another column remains. With rows 3, two columns and fields of 2, 2 and 1 lines, the
        // columns are 0, 1 and 1.
        if (used + lines > rows && used > 0 && current + 1 < columns) {
            ++current;
            used = 0;
        }
        column[i] = current;
        used += lines;
        // Overflow here means either the last column is full or a single field is taller than a
        // column; either way the placement fails.
        if (used > rows)
            return false;
    }
    return true;
}

FieldLines wrapFields(const SheetPen &pen, const std::vector<TitleField> &fields, double width)
{
    FieldLines wrapped;
    for (const TitleField &field : fields)
        wrapped.captionWidth
            = std::max(wrapped.captionWidth, pen.textWidth(field.caption) + (field.part ? PartIndent : 0));
    // The width is kept at least 1 so wrapping still gets a positive width when the captions fill
    // the column.
    const double textWidth = std::max(1.0, width - wrapped.captionWidth - CaptionGap);
    for (const TitleField &field : fields) {
        QStringList lines;
        // A line break typed into the comment stays a line break.
        for (const QString &paragraph : field.text.split(QLatin1Char('\n')))
            lines << pen.wrapped(paragraph.trimmed(), textWidth);
        // A field that wraps to no lines keeps one blank line, so its caption still gets a row.
        if (lines.isEmpty())
            lines << QString();
        wrapped.lineCount += int(lines.size());
        wrapped.lines.push_back(lines);
    }
    return wrapped;
}

} // namespace

const QString MissingItemText = QStringLiteral("（未記入）");

QString isoSurveyDate(const QString &stored)
{
    static const QRegularExpression monthDayYear(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    const QRegularExpressionMatch match = monthDayYear.match(stored.trimmed());
    if (!match.hasMatch())
        return QString();
    // QDate takes year, month, day; an impossible day such as 02-30-2025 makes it invalid, and the
    // result is empty.
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

std::vector<TitleField> titleBlockFields(const SurveyRecord &survey, const PageFacts &facts)
{
    const MeasurementRecord &record = survey.Record;
    const QString unit = survey.DoseUnit.trimmed();
    const auto withUnit = [&unit](double value) {
        return unit.isEmpty() ? significantText(value) : significantText(value) + QLatin1Char(' ') + unit;
    };
    QString surveyDate = survey.MeasureDate.trimmed();
    if (const QString iso = isoSurveyDate(surveyDate); !iso.isEmpty())
        surveyDate += QStringLiteral(" (%1)").arg(iso);
    // A maximum of zero or less means there are no results. The maximum and minimum stay empty
    // and, as parts under a heading, are dropped.
    const bool measured = survey.DoseMax.toDouble() > 0;
    // The extremes are of the readings alone; one read below the detection limit is "< limit".
    MeasuredGrid points;
    CalibratedMeasures::grid(survey, points);
    // A value matching a point read below the detection limit is printed as "< value", even if
    // other points share that value.
    const auto extreme = [&](double value) {
        for (int p = 0; p < points.pointsX; ++p)
            for (int q = 0; q < points.pointsY; ++q)
                if (points.points[p][q].state == PointState::BelowLimit && points.value(p, q) == value)
                    return QStringLiteral("< ") + withUnit(value);
        return withUnit(value);
    };
    const QString maximum = measured ? extreme(survey.DoseMax.toDouble()) : QString();
    const QString minimum = measured ? extreme(survey.DoseMin.toDouble()) : QString();
    // An invalid day gives an empty text, so the 作成日 fact is left out.
    const QString madeOn = facts.madeOn.isValid() ? facts.madeOn.toString(Qt::ISODate) : QString();
    const QString from = record.timeFrom.trimmed(), to = record.timeTo.trimmed();
    // One empty end still shows the dash, e.g. "10:00 – ".
    const QString time = from.isEmpty() && to.isEmpty() ? QString() : from + QStringLiteral(" – ") + to;
    QString factor = record.calibrationFactor.trimmed();
    if (!factor.isEmpty())
        factor
            += record.appliedFactor() ? QStringLiteral("（測定値に適用）") : QStringLiteral("（適用せず）");
    const QString applied = record.appliedFactor()
        ? QStringLiteral("測定値 = 指示値 × 校正定数 %1").arg(significantText(*record.appliedFactor()))
        : QString();
    // The interval suffix is always added, so the next-due fact is never empty and is always
    // shown.
    const QString next = MeasurementSchedule::nextDueText(survey.MeasureDate, record.intervalMonths)
        + QStringLiteral("（%1 か月ごと）").arg(record.intervalMonths);

    // Item and Part entries read （未記入） when empty; a Part does so only outside a heading.
    // Condition and Fact entries are dropped when empty. A Heading has no text of its own.
    enum Kind { Item, Part, Condition, Fact, Heading };
    const struct {
        Kind kind;
        const char *caption;
        const QString &text;
        const char *unit;
    } fields[] = {
        { Item, "測定日時", surveyDate, "" },
        { Part, "測定時刻", time, "" },
        { Item, "測定方法", record.method, "" },
        { Item, "測定器", survey.Instrument, "" },
        { Part, "型式", record.instrumentModel, "" },
        { Part, "製造番号", record.serialNumber, "" },
        { Part, "校正日", record.calibrationDate, "" },
        { Part, "校正定数", factor, "" },
        { Part, "性能", record.performance, "" },
        { Item, "測定箇所", survey.RoomName, "" },
        { Part, "測定点床上", survey.MeasureHeightCm, " cm" },
        { Heading, "測定条件", QString(), "" },
        { Condition, "装置型名", survey.DeviceModel, "" },
        { Condition, "Ｘ線管電圧", survey.TubeVoltage, " kV" },
        { Condition, "Ｘ線管電流", survey.TubeCurrent, " mA" },
        { Condition, "照射形式", survey.ExposureMode, "" },
        { Condition, "照射時間", survey.ExposureTime, " 秒" },
        { Condition, "線束方向", survey.BeamDirection, "" },
        { Condition, "ファントム", survey.Phantom, "" },
        { Heading, "測定結果", QString(), "" },
        { Part, "最大値", maximum, "" },
        { Part, "最小値", minimum, "" },
        { Condition, "校正", applied, "" },
        { Item, "測定者", survey.Measurer, "" },
        { Item, "措置の概要", record.actions, "" },
        { Fact, "次回測定予定日", next, "" },
        { Fact, "データファイル", facts.surveyFileName, "" },
        { Fact, "作成日", madeOn, "" },
        { Fact, "作成", facts.program, "" },
        { Fact, "コメント", survey.DataComment, "" },
    };
    std::vector<TitleField> shown;
    // The index into shown plus one; 0 means no heading is open.
    std::size_t heading = 0; // the heading the conditions after it belong to
    bool headingFilled = false;
    // A heading that closes with none of its fields filled becomes a missing entry itself, not an
    // indented one.
    const auto closeHeading = [&] {
        if (heading > 0 && !headingFilled)
            shown[heading - 1] = { shown[heading - 1].caption, MissingItemText, true, false };
        heading = 0;
    };
    for (const auto &field : fields) {
        QString text = field.text.trimmed();
        // A text read from a file may end its lines with CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The unit follows a number ("80 kV"), not a word ("連続").
        if (!text.isEmpty() && readTypedNumber(text))
            text += QString::fromUtf8(field.unit);
        const QString caption = QString::fromUtf8(field.caption);
        const bool part = field.kind == Part || field.kind == Condition;
        // An Item, Heading or Fact ends the open heading. Part and Condition entries stay under
        // it, so 測定者 closes 測定結果 after 校正.
        if (field.kind == Item || field.kind == Heading || field.kind == Fact)
            closeHeading();
        if (field.kind == Heading) {
            shown.push_back({ caption, QString(), false, false });
            heading = shown.size();
            headingFilled = false;
            continue;
        }
        if (text.isEmpty()) {
            // Under a heading, an empty part is dropped rather than marked; only the heading can
            // read （未記入）.
            if (field.kind == Item || (field.kind == Part && heading == 0))
                shown.push_back({ caption, MissingItemText, true, part });
            continue;
        }
        // A filled Part or Condition under an open heading keeps that heading from being marked
        // missing.
        headingFilled = true;
        shown.push_back({ caption, text, false, part });
    }
    closeHeading();
    return shown;
}

void drawTitleBlock(SheetPen &pen, const SurveyRecord &survey, const PageFacts &facts, const QRectF &area)
{
    pen.setFont(TitlePoints, true);
    pen.text(area.topLeft(), Title);
    // The fields start below the title's line, measured at the title font before the field font is
    // set.
    const double fieldsTop = area.top() + pen.lineHeight() + TitleGap;

    const std::vector<TitleField> fields = titleBlockFields(survey, facts);
    int columns = 1;
    double columnWidth = area.width();
    FieldLines wrapped;
    std::vector<int> column;
    int rows = 0;
    // Each try overwrites the shared columns, columnWidth, wrapped, rows and column. The drawing
    // below uses whatever the last call left, which is the failed smallest try when nothing fits.
    const auto fits = [&](int columnCount, double points) {
        columns = columnCount;
        columnWidth = (area.width() - (columns - 1) * FieldColumnGap) / columns;
        pen.setFont(points);
        wrapped = wrapFields(pen, fields, columnWidth);
        // Whole lines only: the height left, divided by the line height and truncated. A zero line
        // height gives no rows.
        rows = pen.lineHeight() > 0 ? int((area.bottom() - fieldsTop) / pen.lineHeight()) : 0;
        return placeInColumns(wrapped, columns, rows, column);
    };
    bool placed = false;
    // One column at every size down to 7 points is preferred over two columns at any size.
    for (double points = FieldPoints; !placed && points >= SmallestOneColumnPoints; points -= FieldPointStep)
        placed = fits(1, points);
    for (double points = FieldPoints; !placed && points >= SmallestFieldPoints; points -= FieldPointStep)
        placed = fits(2, points);

    // Lines beyond the last column are cut, the last line shown ending in "…".
    const double lineHeight = pen.lineHeight();
    // The lines still free in each column; a field starts at the row given by rows minus this
    // count.
    std::vector<int> linesLeft(std::size_t(columns), rows);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        int &left = linesLeft[std::size_t(column[i])];
        // A full column ends the drawing; fields after it are not shown.
        if (left <= 0)
            break;
        QStringList lines = wrapped.lines[i];
        const bool last = column[i] + 1 == columns;
        // A field that just fills the last column while more fields follow is also cut. Its last
        // line then carries the ellipsis to show that the rest is missing.
        const bool cut
            = int(lines.size()) > left || (last && int(lines.size()) == left && i + 1 < fields.size());
        const double columnLeft = area.left() + column[i] * (columnWidth + FieldColumnGap);
        const double textLeft = columnLeft + wrapped.captionWidth + CaptionGap;
        if (cut) {
            lines = lines.mid(0, left);
            // The last kept line plus the ellipsis is rewrapped to one line of the text width. If
            // the ellipsis was pushed off that line, it is appended again.
            lines.last()
                = pen.wrapped(lines.last() + Ellipsis, columnLeft + columnWidth - textLeft, 1).value(0);
            if (!lines.last().endsWith(Ellipsis))
                lines.last() += Ellipsis;
        }
        double y = fieldsTop + (rows - left) * lineHeight;
        pen.setInk(fields[i].missing ? MissingInk : Ink);
        pen.text(QPointF(columnLeft + (fields[i].part ? PartIndent : 0), y), fields[i].caption);
        for (const QString &line : lines) {
            pen.text(QPointF(textLeft, y), line);
            y += lineHeight;
        }
        left -= int(lines.size());
        // After a cut in the last column there is no room left, so drawing stops.
        if (cut && last)
            break;
    }
    pen.setInk(Ink);
}
