/*
 * Reads and shows one grid point's typed dose. readPointValue() sorts the text into a Status and a
 * value to store. point() turns an accepted reading into a MeasuredPoint, refusal() gives the
 * message for a refused one, and pointEntryText() gives the text shown for a stored point.
 */
#include "model/PointValue.h"

#include "model/NumberPattern.h"
#include "model/SurveyLimits.h"
#include "model/TypedNumber.h"

QString PointValueReading::refusal(const QString &unit) const
{
    // Only Negative, Invalid and TooLarge are refused; every other status gives an empty message.
    switch (status) {
    case Status::Negative:
    case Status::Invalid:
        return QStringLiteral(" 入力値が不正です！");
    case Status::TooLarge:
        // The unit list holds no larger unit: the user types one into the unit box.
        if (unit.trimmed().isEmpty())
            return QStringLiteral(" 値が大きすぎます。より大きな単位に変えて入力して下さい ");
        return QStringLiteral(" 値が大きすぎます。単位を %1 より大きな単位に変えて入力して下さい ")
            .arg(unit.trimmed());
    case Status::Value:
    case Status::Empty:
    case Status::NotMeasured:
    case Status::BelowLimit:
        break;
    }
    return QString();
}

MeasuredPoint PointValueReading::point() const
{
    // Empty and the refused statuses give a default MeasuredPoint.
    switch (status) {
    case Status::Value:
        return MeasuredPoint(value, PointState::Measured);
    case Status::NotMeasured:
        return MeasuredPoint(0, PointState::NotMeasured);
    case Status::BelowLimit:
        return MeasuredPoint(value, PointState::BelowLimit);
    case Status::Empty:
    case Status::Negative:
    case Status::Invalid:
    case Status::TooLarge:
        break;
    }
    return MeasuredPoint();
}

namespace {

bool marksNotMeasured(const QString &text)
{
    // The comparison ignores case, so "na" and "n/a" also match; the full-width minus is listed
    // beside "-".
    static const QString marks[] = { QStringLiteral("-"), QStringLiteral("－"), QStringLiteral("未測定"),
        QStringLiteral("NA"), QStringLiteral("N/A") };
    for (const QString &mark : marks)
        if (text.compare(mark, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

PointValueReading readPointValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return { PointValueReading::Status::Empty, PointValueReading::NotEntered };
    // Checked before the number is read, so "-" marks a point not measured instead of being
    // refused as an invalid number.
    if (marksNotMeasured(trimmed))
        return { PointValueReading::Status::NotMeasured, 0 };
    // "<0.1": the limit follows the sign, read as any typed value.
    if (trimmed.startsWith(u'<') || trimmed.startsWith(QChar(0xFF1C))) {
        const PointValueReading limit = readPointValue(trimmed.mid(1));
        if (limit.status != PointValueReading::Status::Value)
            return { limit.status == PointValueReading::Status::TooLarge ? limit.status
                                                                         : PointValueReading::Status::Invalid,
                PointValueReading::NotEntered };
        // A limit of 0 is refused: "<0" gives Invalid.
        if (limit.value <= 0)
            return { PointValueReading::Status::Invalid, PointValueReading::NotEntered };
        return { PointValueReading::Status::BelowLimit, limit.value };
    }
    const std::optional<double> number = readTypedNumber(text);
    if (!number)
        return { PointValueReading::Status::Invalid, PointValueReading::NotEntered };
    if (*number < 0)
        return { PointValueReading::Status::Negative, PointValueReading::NotEntered };
    // 0 is accepted as a measured value; only negatives and values above LargestEnteredDose are
    // refused.
    if (*number > SurveyLimits::LargestEnteredDose)
        return { PointValueReading::Status::TooLarge, PointValueReading::NotEntered };
    return { PointValueReading::Status::Value, *number };
}

QString pointEntryText(const MeasuredPoint &point)
{
    switch (point.state) {
    case PointState::NotEntered:
        return QString();
    case PointState::NotMeasured:
        return QStringLiteral("未測定");
    case PointState::BelowLimit:
        // Reads back as BelowLimit, because the blank after "<" is trimmed by the recursive read.
        return QStringLiteral("< ") + formatPointValue(point.value);
    case PointState::Measured:
    case PointState::Filled:
        break;
    }
    // Measured and Filled show the same plain value, so the text of a filled point reads back as a
    // Measured value.
    return formatPointValue(point.value);
}
