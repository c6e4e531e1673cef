#pragma once

#include <QStringList>

#include <vector>

struct SurveyRecord;

// The levels proposed for a map when none were chosen: the steps 1, 2 and 5 of each decade
// strictly between `smallestPositive` and `largest` (so that each is drawable), largest first,
// at most MaxRecommendedLevels of them from the top. None when the range is empty or not positive.
std::vector<double> levelSteps(double smallestPositive, double largest);

// levelSteps() between the smallest and largest positive measured values of the survey's
// points. Zeros (and values below) are left out: a 0 would otherwise stretch the steps over
// every decade below the measured ones.
std::vector<double> recommendedLevels(const SurveyRecord &survey);

// recommendedLevels() as the level boxes take them, in the map's number form.
QStringList recommendedLevelTexts(const SurveyRecord &survey);

// The survey's stored levels as the level boxes show them: level k's value at k − 1, empty where
// the level has none.
QStringList storedLevelTexts(const SurveyRecord &survey);

inline constexpr int MaxRecommendedLevels = 8;
