#pragma once

#include <QString>

// The method the record proposes for a survey: "サーベイメータによる格子点測定 床上 100 cm、
// 50 cm 間隔 13 × 11 点". Parts the survey does not have yet (an empty height, no spacing) are
// left out.
QString proposedMeasurementMethod(const QString &heightCm, double spacingCm, int pointsX, int pointsY);
