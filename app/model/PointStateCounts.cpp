/*
 * Counts a grid's points by state and turns the nonzero counts into the page's summary text.
 */
#include "model/PointStateCounts.h"

#include <QStringList>

PointStateCounts PointStateCounts::of(const MeasuredGrid &grid)
{
    PointStateCounts counts;
    // Only the pointsX × pointsY points in use are visited; NotEntered and Measured points are not
    // counted.
    for (int p = 0; p < grid.pointsX; ++p)
        for (int q = 0; q < grid.pointsY; ++q)
            switch (grid.points[p][q].state) {
            case PointState::NotMeasured:
                ++counts.notMeasured;
                break;
            case PointState::BelowLimit:
                ++counts.belowLimit;
                break;
            case PointState::Filled:
                ++counts.filled;
                break;
            case PointState::NotEntered:
            case PointState::Measured:
                break;
            }
    return counts;
}

QString PointStateCounts::text() const
{
    QStringList parts;
    const struct {
        int count;
        const char *caption;
    } states[] = { { notMeasured, "未測定" }, { belowLimit, "検出限界未満" }, { filled, "補間値" } };
    for (const auto &state : states)
        if (state.count > 0)
            parts << QStringLiteral("%1 %2 点").arg(QString::fromUtf8(state.caption)).arg(state.count);
    return parts.join(QStringLiteral("、"));
}
