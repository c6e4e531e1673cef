#pragma once

#include <QString>

// One grid point's value as a user types it, taken by the rules of step ①: the typed-number
// reader, no negative value, nothing "B2F.dat" cannot hold; an empty text leaves the point
// without a value (−1).
struct PointValueReading {
    enum class Status { Value, Empty, Negative, Invalid, TooLarge };

    Status status = Status::Empty;
    double value = NotEntered; // the value to store: the number, or NotEntered when empty

    static constexpr double NotEntered = -1;

    bool accepted() const { return status == Status::Value || status == Status::Empty; }
    // The message of a refused value, as the walk shows it; empty for an accepted one. A value too
    // large is advised a unit larger than `unit` (the survey's dose unit; any larger one when empty).
    QString refusal(const QString &unit = QString()) const;
};

PointValueReading readPointValue(const QString &text);
