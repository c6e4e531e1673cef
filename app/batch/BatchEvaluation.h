#pragma once

#include "model/DoseEvaluation.h"

#include <QString>

#include <optional>
#include <vector>

// The evaluation given on the batch command line:
//   --workload HOURS_OR_EXPOSURES_PER_WEEK [--weeks 13] [--gy-to-sv F]
//   [--boundaries 1.3mSv/3m,250uSv/3m,1mSv/w]
// Options left out keep what the survey's stored evaluation holds (or the defaults).
struct BatchEvaluation {
    double workloadPerWeek = 0;
    std::optional<double> weeksPerThreeMonths;
    std::optional<double> gyToSv;
    std::optional<std::vector<BoundaryLine>> lines; // exactly the lines to draw

    // The stored evaluation (its points too) with the options given here replacing its values;
    // without a stored one, a new evaluation without points.
    DoseEvaluation appliedTo(const std::optional<DoseEvaluation> &stored) const;

    // Reads the value of one of the options above into `evaluation`. False, with one line in
    // `error`, for a value that is not what the option takes.
    static bool parseOption(
        const QString &name, const QString &value, BatchEvaluation &evaluation, QString &error);
    static bool isOption(const QString &name);
    // The options that need --workload beside them.
    static QStringList companionOptions();
    static QString workloadOption();
};

// The evaluation a batch render draws: the command line's over the stored one, else the stored
// one, else none.
std::optional<DoseEvaluation> evaluationToDraw(
    const std::optional<BatchEvaluation> &commandLine, const std::optional<DoseEvaluation> &stored);

// "1.3mSv/3m,250uSv/3m,1mSv/w": limits in mSv or μSv (uSv) over three months (3m) or a week (w).
std::optional<std::vector<BoundaryLine>> parseBoundaries(const QString &text, QString &error);
