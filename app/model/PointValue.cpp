#include "model/PointValue.h"

#include "model/SurveyLimits.h"
#include "model/TypedNumber.h"

#include <cmath>

QString PointValueReading::refusal() const
{
    switch (status) {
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
    if (!number || *number < 0 || !std::isfinite(*number))
        return { PointValueReading::Status::Invalid, PointValueReading::NotEntered };
    if (*number > SurveyLimits::LargestEnteredDose)
        return { PointValueReading::Status::TooLarge, PointValueReading::NotEntered };
    return { PointValueReading::Status::Value, *number };
}
