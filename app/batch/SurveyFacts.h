#pragma once

#include "model/EvaluationBlock.h"

#include <QString>

#include <optional>

struct SurveyRecord;

// What the booklet's summary says of one survey: its room, date and file, the measured maximum
// and the evaluation's verdicts.
struct SurveyFacts {
    QString file; // the survey file's name
    bool opened = false; // the survey was read (else only `file` is known)
    QString room;
    QString date; // ISO when stored as month-day-year, else as stored
    QString maximum; // "1230 μSv/h"; empty without a measured value above 0
    // "すべて以下 (4 点)", "超過 2 点: 受付、操作室"; empty without an evaluation; "評価点なし"
    // for an evaluation without points.
    QString verdicts;

    static SurveyFacts of(const SurveyRecord &survey, const std::optional<EvaluationBlock> &evaluation);
};
