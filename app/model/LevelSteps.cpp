/*
 * Proposes contour levels for a map. levelSteps walks the decades from the largest value down to
 * the smallest, tries 5, 2 and 1 in each, and keeps the levels strictly inside the range.
 * recommendedLevels feeds it the positive calibrated values of the survey's points, and the text
 * functions turn levels into the level boxes' texts.
 */
#include "model/LevelSteps.h"

#include "model/CalibratedMeasures.h"
#include "model/NumberFormat.h"
#include "model/SignificantText.h"
#include "model/SurveyRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<double> levelSteps(double smallestPositive, double largest)
{
    std::vector<double> steps;
    // NaN fails every comparison, so a NaN bound gives no steps. An infinite smallest value (no
    // positive point found) fails largest > smallest.
    if (!(smallestPositive > 0) || !(largest > smallestPositive) || !std::isfinite(largest))
        return steps;
    // For 0.03 to 40, top is 1 and bottom is −2. Decade 1 gives 20 and 10 (50 is too large),
    // decade 0 gives 5, 2 and 1, and decade −1 gives 0.5, 0.2 and 0.1. The cap of 8 then stops
    // before 0.05.
    const int top = int(std::floor(std::log10(largest)));
    const int bottom = int(std::floor(std::log10(smallestPositive)));
    for (int exponent = top; exponent >= bottom && steps.size() < std::size_t(MaxRecommendedLevels);
         --exponent) {
        for (const double step : { 5.0, 2.0, 1.0 }) {
            // Divided by a power of ten below 1, so that the step is the double nearest its
            // decimal form (5 / 1000 is 0.005; 5 × 0.001 is not).
            const double level
                = exponent >= 0 ? step * std::pow(10.0, exponent) : step / std::pow(10.0, -exponent);
            if (level > smallestPositive && level < largest
                && steps.size() < std::size_t(MaxRecommendedLevels))
                steps.push_back(level);
        }
    }
    return steps;
}

std::vector<double> recommendedLevels(const SurveyRecord &survey)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0;
    const int columns = survey.PointCountX.toInt();
    const int rows = survey.PointCountY.toInt();
    // Points are counted from 1, as CalibratedMeasures::at takes them. Counts above MaxPoints are
    // cut to it.
    for (int x = 1; x <= columns && x <= SurveyRecord::MaxPoints; ++x)
        for (int y = 1; y <= rows && y <= SurveyRecord::MaxPoints; ++y) {
            const double value = CalibratedMeasures::at(survey, x, y);
            if (value > 0) {
                smallest = std::min(smallest, value);
                largest = std::max(largest, value);
            }
        }
    return levelSteps(smallest, largest);
}

QStringList recommendedLevelTexts(const SurveyRecord &survey)
{
    QStringList texts;
    for (const double level : recommendedLevels(survey))
        texts << significantText(level);
    return texts;
}

QStringList storedLevelTexts(const SurveyRecord &survey)
{
    QStringList texts;
    for (int k = 1; k <= SurveyRecord::LevelCount; ++k) {
        const SurveyValue &value = survey.LevelValues[k];
        // A level counts as set only when it reads positive; zero or a negative value shows as an
        // empty box.
        texts << (value.toDouble() > 0 ? NumberFormat::plainDigits(value) : QString());
    }
    return texts;
}
