#pragma once

#include "model/MeasuredGrid.h"

#include <QString>

// One grid point's value as a user types it, taken by the rules of step ①: the typed-number
// reader, no negative value, nothing "B2F.dat" cannot hold; an empty text leaves the point
// without a value (−1). "-", "未測定", "NA" and "N/A" mark a point that could not be measured;
// "<0.1" (also "＜0.1", "< 0.1") a reading below the detection limit 0.1, stored at its limit.
struct PointValueReading {
    enum class Status { Value, Empty, Negative, Invalid, TooLarge, NotMeasured, BelowLimit };

    Status status = Status::Empty;
    // The value to store: the number (the limit below it), 0 for a point not measured (what the
    // survey file's dose rows hold for it), or NotEntered when empty.
    double value = NotEntered;

    static constexpr double NotEntered = -1;

    bool accepted() const
    {
        return status == Status::Value || status == Status::Empty || status == Status::NotMeasured
            || status == Status::BelowLimit;
    }
    // The point an accepted reading stores.
    MeasuredPoint point() const;
    // The message of a refused value, as the walk shows it; empty for an accepted one. A value too
    // large is advised a unit larger than `unit` (the survey's dose unit; any larger one when empty).
    QString refusal(const QString &unit = QString()) const;
};

PointValueReading readPointValue(const QString &text);

// What the walk's dose box and the point table show for `point` (a text that reads back as the
// same state): its value, "未測定", "< 0.1"; empty without a value.
QString pointEntryText(const MeasuredPoint &point);
