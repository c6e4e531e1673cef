#include "model/PointValue.h"

#include "model/SurveyLimits.h"
#include "model/TypedNumber.h"

QString PointValueReading::refusal(const QString &unit) const
{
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
        break;
    }
    return QString();
}

PointValueReading readPointValue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return { PointValueReading::Status::Empty, PointValueReading::NotEntered };
    const std::optional<double> number = readTypedNumber(text);
    if (!number)
        return { PointValueReading::Status::Invalid, PointValueReading::NotEntered };
    if (*number < 0)
        return { PointValueReading::Status::Negative, PointValueReading::NotEntered };
    if (*number > SurveyLimits::LargestEnteredDose)
        return { PointValueReading::Status::TooLarge, PointValueReading::NotEntered };
    return { PointValueReading::Status::Value, *number };
}
