#pragma once

#include <QString>

#include "InterpolationMethod.h"

#include <functional>

struct SurveyRecord;

// The step between the measured grid and the levels done in this process (the batch mode, and the
// map window for the survey it compares): the engine's own refinement
// (the kelvo_engine library that sub_kelvo runs) in this process, with no engine program started
// and no result files written and read back. Every refined value is rounded as the result
// files' ten-character field rounds it and taken as the result reader takes that field, so that
// the survey's grids hold, value for value, what loading the engine's result files would put
// there.
namespace InProcessRefinement {

struct Outcome {
    enum class Step { Refined, Stopped, Failed };
    Step step = Step::Refined;
    QString problem; // when Failed: the engine's own one-line reason
};

// Refines the measured grid of `engineInput` (the "B2F.dat" written for `survey`) by 10 and by
// 100 with `method` (as sub_kelvo does with or without --monotone) and, when both are complete, puts them
// into the survey's grids as RefinedGrids::moveInto does (each value limited to the survey's measured range).
// `keepGoing` is asked before each refined line; once it says false the refinement stops (Stopped) and the
// survey keeps the grids it held. So does a grid the engine refuses (Failed). Refined, the survey records the
// method.
Outcome refineInto(SurveyRecord &survey, const QString &engineInput, const std::function<bool()> &keepGoing,
    engine::InterpolationMethod method = engine::InterpolationMethod::Spline);

} // namespace InProcessRefinement
