#pragma once

#include "drawing/ContinuousIsoline.h"
#include "model/SurveyRecord.h"

#include <optional>

// The survey's factor-100 grid prepared for marching squares (IsolineGrid) over its measured
// area, made once and kept while the grid holds the same cells: the levels of a map and their
// label curves are traced on one preparation instead of one each, as the preparation reads the
// whole grid (46 MB for 25 × 25 points).
class FineContours {
public:
    // The preparation of the survey's grid as it is now; nothing when the survey has no refined
    // grid. Valid until the next call.
    const IsolineGrid *of(const SurveyRecord &survey);

private:
    FineCellGrid::Revision m_revision {};
    int m_xmax = -1;
    int m_ymax = -1;
    std::optional<IsolineGrid> m_contours;
};
