/*
 * Compares records field by field through one std::tie list, and reads the calibration factor from
 * its typed text.
 */
#include "model/MeasurementRecord.h"

#include "model/TypedNumber.h"

#include <cmath>
#include <tuple>

namespace {

auto fields(const MeasurementRecord &r)
{
    // Equality and isEmpty see only the fields listed here; a field left out would make two
    // differing records compare equal.
    return std::tie(r.timeFrom, r.timeTo, r.method, r.instrumentModel, r.serialNumber, r.calibrationDate,
        r.calibrationFactor, r.applyFactor, r.performance, r.actions, r.intervalMonths);
}

} // namespace

bool MeasurementRecord::isEmpty() const
{
    return *this == MeasurementRecord();
}

std::optional<double> MeasurementRecord::factor() const
{
    const std::optional<double> number = readTypedNumber(calibrationFactor.trimmed());
    // A missing, infinite, NaN, zero or negative reading gives no factor, so appliedFactor never
    // yields a multiplier of zero or below.
    if (!number || !std::isfinite(*number) || *number <= 0)
        return std::nullopt;
    return number;
}

std::optional<double> MeasurementRecord::appliedFactor() const
{
    return applyFactor ? factor() : std::nullopt;
}

bool MeasurementRecord::operator==(const MeasurementRecord &other) const
{
    return fields(*this) == fields(other);
}
