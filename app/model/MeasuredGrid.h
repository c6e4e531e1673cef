#pragma once

#include "model/FileResult.h"
#include "model/SurveyRecord.h"

// The measured dose of every grid point, (p, q) counted from 0: what "B2F.dat" carries and what
// the dose rows of a survey data file are written from.
struct MeasuredGrid {
    int pointsX = 0; // 2..25
    int pointsY = 0;
    double values[SurveyRecord::MaxPoints][SurveyRecord::MaxPoints] = {}; // [p][q]

    // From the value members of DoseGrid at (10·p, 10·q), as the input window holds them
    // (PointCountX/Y are the largest point indices), rounded to three decimals as "B2F.dat" does.
    static FileResult fromDoseGrid(const SurveyRecord &record, MeasuredGrid &grid);
    // From MeasuredDose[p + 1][q + 1] (PointCountX/Y are point counts).
    static FileResult fromMeasuredDose(const SurveyRecord &record, MeasuredGrid &grid);
};
