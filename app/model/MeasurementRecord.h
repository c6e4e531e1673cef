#pragma once

#include <QString>

#include <optional>

// What the record of a periodic measurement of a controlled area asks for beyond the exposure
// conditions: the time, the method, the instrument's model, serial number, calibration and
// performance, the actions taken, and the interval of the periodic measurement. Empty for a
// survey made before these were kept (its files then have no section for them).
struct MeasurementRecord {
    static constexpr int DefaultIntervalMonths = 6;

    QString timeFrom, timeTo; // 測定時刻, as typed ("9:30")
    QString method; // 測定方法
    QString instrumentModel; // 測定器の型式
    QString serialNumber; // 製造番号
    QString calibrationDate; // 校正日
    QString calibrationFactor; // 校正定数, as typed
    bool applyFactor = false; // "測定値に適用"
    QString performance; // 性能: energy range, measuring range (may hold line breaks)
    QString actions; // 措置の概要 (may hold line breaks)
    int intervalMonths = DefaultIntervalMonths; // 1 or 6

    // True when nothing differs from a fresh record: such a survey writes no section.
    bool isEmpty() const;
    // The calibration factor when it is a positive number; none otherwise.
    std::optional<double> factor() const;
    // The factor the measured values are multiplied by: factor() when "測定値に適用" is ticked
    // and the factor reads, else none.
    std::optional<double> appliedFactor() const;

    bool operator==(const MeasurementRecord &other) const;
    bool operator!=(const MeasurementRecord &other) const { return !(*this == other); }
};
