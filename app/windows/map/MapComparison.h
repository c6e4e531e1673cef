#pragma once

#include "InterpolationMethod.h"
#include "model/SurveyComparison.h"
#include "model/SurveyRecord.h"

#include <QString>
#include <QStringList>

#include <memory>

// The comparison the map window's "比較…" opens: the survey shown and another saved survey, each
// opened afresh in a work folder of its own and refined alike in this process (the engine's own
// code, as the batch mode refines), then the ratio taken. The survey shown is left as it is.
struct OpenedComparison {
    QString error; // why there is no comparison: the other survey not read, another grid …
    QStringList warnings; // the differences drawn with (tube voltage, current, unit)
    std::unique_ptr<SurveyRecord> ratio; // the ratio map's survey when opened
    SurveyComparison::Comparison comparison;
};

// The comparison of `shown` (its measured values, layout and description as the map shows them)
// with the survey saved at `otherPath`, both refined by `method`.
OpenedComparison openComparison(
    const SurveyRecord &shown, const QString &otherPath, engine::InterpolationMethod method);
