#include "scene/PageTitleBlock.h"

#include "model/SignificantText.h"
#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "scene/PageSheet.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString Title = QStringLiteral("散乱線分布図");
constexpr double TitlePoints = 14;
// The fields' font: the largest of these steps at which they fit.
constexpr double FieldPoints = 9;
constexpr double SmallestFieldPoints = 5;
constexpr double FieldPointStep = 0.5;
constexpr double CaptionGap = 12;
constexpr double TitleGap = 6;

// The texts, each wrapped beside its caption, at the pen's current font.
struct FieldLines {
    double captionWidth = 0;
    std::vector<QStringList> lines;
    int lineCount = 0;
};

FieldLines wrapFields(const SheetPen &pen, const std::vector<TitleField> &fields, double width)
{
    FieldLines wrapped;
    for (const TitleField &field : fields)
        wrapped.captionWidth = std::max(wrapped.captionWidth, pen.textWidth(field.caption));
    const double textWidth = std::max(1.0, width - wrapped.captionWidth - CaptionGap);
    for (const TitleField &field : fields) {
        QStringList lines;
        // A line break typed into the comment stays a line break.
        for (const QString &paragraph : field.text.split(QLatin1Char('\n')))
            lines << pen.wrapped(paragraph.trimmed(), textWidth);
        if (lines.isEmpty())
            lines << QString();
        wrapped.lineCount += int(lines.size());
        wrapped.lines.push_back(lines);
    }
    return wrapped;
}

} // namespace

QString isoSurveyDate(const QString &stored)
{
    static const QRegularExpression monthDayYear(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    const QRegularExpressionMatch match = monthDayYear.match(stored.trimmed());
    if (!match.hasMatch())
        return QString();
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

std::vector<TitleField> titleBlockFields(const SurveyRecord &survey, const PageFacts &facts)
{
    const QString unit = survey.DoseUnit.trimmed();
    const auto withUnit = [&unit](double value) {
        return unit.isEmpty() ? significantText(value) : significantText(value) + QLatin1Char(' ') + unit;
    };
    QString surveyDate = survey.MeasureDate.trimmed();
    if (const QString iso = isoSurveyDate(surveyDate); !iso.isEmpty())
        surveyDate += QStringLiteral(" (%1)").arg(iso);
    const QString maximum = survey.DoseMax.toDouble() > 0 ? withUnit(survey.DoseMax.toDouble()) : QString();
    const QString minimum = survey.DoseMax.toDouble() > 0 ? withUnit(survey.DoseMin.toDouble()) : QString();
    const QString madeOn = facts.madeOn.isValid() ? facts.madeOn.toString(Qt::ISODate) : QString();
    const struct {
        const char *caption;
        const QString &text;
        const char *unit;
    } fields[] = {
        { "検査室名", survey.RoomName, "" },
        { "装置型名", survey.DeviceModel, "" },
        { "Ｘ線管電圧", survey.TubeVoltage, " kV" },
        { "Ｘ線管電流", survey.TubeCurrent, " mA" },
        { "照射形式", survey.ExposureMode, "" },
        { "照射時間", survey.ExposureTime, " 秒" },
        { "線束方向", survey.BeamDirection, "" },
        { "ファントム", survey.Phantom, "" },
        { "測定点床上", survey.MeasureHeightCm, " cm" },
        { "測定機器", survey.Instrument, "" },
        { "測定者", survey.Measurer, "" },
        { "測定日", surveyDate, "" },
        { "最大値", maximum, "" },
        { "最小値", minimum, "" },
        { "データファイル", facts.surveyFileName, "" },
        { "作成日", madeOn, "" },
        { "作成", facts.program, "" },
        { "コメント", survey.DataComment, "" },
    };
    std::vector<TitleField> shown;
    for (const auto &field : fields) {
        QString text = field.text.trimmed();
        // A text read from a file may end its lines with CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.isEmpty())
            continue;
        // The unit follows a number ("80 kV"), not a word ("連続").
        if (readTypedNumber(text))
            text += QString::fromUtf8(field.unit);
        shown.push_back({ QString::fromUtf8(field.caption), text });
    }
    return shown;
}

void drawTitleBlock(SheetPen &pen, const SurveyRecord &survey, const PageFacts &facts, const QRectF &area)
{
    pen.setFont(TitlePoints, true);
    pen.text(area.topLeft(), Title);
    const double fieldsTop = area.top() + pen.lineHeight() + TitleGap;

    const std::vector<TitleField> fields = titleBlockFields(survey, facts);
    double points = FieldPoints;
    pen.setFont(points);
    FieldLines wrapped = wrapFields(pen, fields, area.width());
    while (points > SmallestFieldPoints && fieldsTop + wrapped.lineCount * pen.lineHeight() > area.bottom()) {
        points -= FieldPointStep;
        pen.setFont(points);
        wrapped = wrapFields(pen, fields, area.width());
    }

    const double lineHeight = pen.lineHeight();
    const double textLeft = area.left() + wrapped.captionWidth + CaptionGap;
    double y = fieldsTop;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        pen.text(QPointF(area.left(), y), fields[i].caption);
        for (const QString &line : wrapped.lines[i]) {
            pen.text(QPointF(textLeft, y), line);
            y += lineHeight;
        }
    }
}
