#include "model/PointValue.h"

#include "model/SurveyLimits.h"
#include "model/TypedNumber.h"

QString PointValueReading::refusal() const
{
    switch (status) {
    case Status::Negative:
    case Status::Invalid:
        return QStringLiteral(" 入力値が不正です！");
    case Status::TooLarge:
        return QStringLiteral(" 値が大きすぎます。単位を mSv/h などに変えて入力して下さい ");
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
