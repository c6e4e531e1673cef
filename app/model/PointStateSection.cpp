/*
 * Writes and reads the point-state section of a survey file. codeOf() maps the three kept states
 * to codes 1 to 3 and stateOf() maps them back. needed() decides whether the section is written at
 * all, write() counts the points and then lists them row by row, and read() applies the listed
 * states to a grid whose values the file already gave.
 */
#include "model/PointStateSection.h"

#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

namespace {

constexpr int version = 1;

// The state codes of the file; 0 for the states it does not list.
int codeOf(PointState state)
{
    switch (state) {
    case PointState::NotMeasured:
        return 1;
    case PointState::BelowLimit:
        return 2;
    case PointState::Filled:
        return 3;
    case PointState::NotEntered:
    case PointState::Measured:
        break;
    }
    return 0;
}

PointState stateOf(int code)
{
    // Any code other than 1 or 2 gives Filled; read() passes only codes 1 to 3, which readCount
    // checks.
    return code == 1 ? PointState::NotMeasured : code == 2 ? PointState::BelowLimit : PointState::Filled;
}

} // namespace

namespace PointStateSection {

const QString Caption = QStringLiteral("[測定点の状態]");

bool needed(const MeasuredGrid &grid)
{
    for (int p = 0; p < grid.pointsX; ++p)
        for (int q = 0; q < grid.pointsY; ++q)
            if (codeOf(grid.points[p][q].state) != 0)
                return true;
    return false;
}

void write(SurveyTextWriter &writer, const MeasuredGrid &grid)
{
    // The count line comes before the points, so they are counted first with the same loop order
    // and test as the listing below.
    int count = 0;
    for (int q = 0; q < grid.pointsY; ++q)
        for (int p = 0; p < grid.pointsX; ++p)
            count += codeOf(grid.points[p][q].state) != 0 ? 1 : 0;
    writer.text(QStringLiteral("測定点の状態"), Caption);
    writer.plainNumber(version);
    writer.plainNumber(count);
    for (int q = 0; q < grid.pointsY; ++q)
        for (int p = 0; p < grid.pointsX; ++p)
            if (const int code = codeOf(grid.points[p][q].state); code != 0) {
                writer.plainNumber(p);
                writer.plainNumber(q);
                writer.plainNumber(code);
            }
}

bool read(SurveyTextReader &reader, MeasuredGrid &grid)
{
    QString caption;
    int sectionVersion = 0, count = 0;
    // Bounds version..version accept only version 1, and the count may not exceed the grid's
    // number of points. The caption line is read but not compared.
    if (!reader.readText(caption) || !reader.readCount(version, version, sectionVersion)
        || !reader.readCount(0, grid.pointsX * grid.pointsY, count))
        return false;
    for (int k = 0; k < count; ++k) {
        int p = 0, q = 0, code = 0;
        // Indices are range-checked against the grid's counts before points[p][q] is touched; a
        // code outside 1 to 3 fails.
        if (!reader.readCount(0, grid.pointsX - 1, p) || !reader.readCount(0, grid.pointsY - 1, q)
            || !reader.readCount(1, 3, code))
            return false;
        MeasuredPoint &point = grid.points[p][q];
        // A point the file left without a value has no reading to qualify.
        if (!point.hasValue() && stateOf(code) != PointState::NotMeasured)
            continue;
        // A point listed twice keeps the state of its last listing. A not-measured state is taken
        // even by a point without a value, and its value becomes 0 to match the dose rows.
        point.state = stateOf(code);
        if (point.state == PointState::NotMeasured)
            point.value = 0;
    }
    return true;
}

} // namespace PointStateSection
