#pragma once

// Two surveys of one room to compare, with and without a curtain: the curtain takes away more
// the further from x = 0, so that the ratio with ÷ without is exp(−0.4 x) (1 down to 0.135 over
// five meshes). Both at 2 mA; the tube voltage as given.
#include "model/GridSurvey.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <memory>

namespace ComparedSurveys {

constexpr int PointsX = 6;
constexpr int PointsY = 5;
constexpr double CurtainPerMesh = 0.4;

inline void write(
    const QString &path, bool curtain, const QString &kilovolts, int pointsX = PointsX, int pointsY = PointsY)
{
    ValueGrid grid(pointsX, pointsY);
    for (int p = 0; p < pointsX; ++p)
        for (int q = 0; q < pointsY; ++q)
            grid.at(p, q) = 500 * std::exp(0.1 * q) * (curtain ? std::exp(-CurtainPerMesh * p) : 1.0);
    auto survey = std::make_unique<SurveyRecord>();
    fillSurveyFromGrid(*survey, grid, 50, QStringLiteral("μSv/h"));
    survey->TubeVoltage = kilovolts;
    survey->TubeCurrent = QStringLiteral("2");
    survey->MeasureDate = curtain ? QStringLiteral("2026-11-02") : QStringLiteral("2025-11-04");
    ASSERT_TRUE(SurveyDataFile::write(*survey, path, measuredGridOf(grid)).ok());
}

} // namespace ComparedSurveys
