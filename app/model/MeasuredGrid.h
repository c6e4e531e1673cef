#pragma once

#include "model/FileResult.h"
#include "model/ValueGrid.h"

struct SurveyRecord;

// What a grid point's value is.
enum class PointState : unsigned char {
    NotEntered, // no value yet
    Measured, // typed, pasted, imported or read from a file
    Filled, // given by the missing-point fill
    NotMeasured, // the point could not be reached (inside equipment, a wall, a closed door)
    BelowLimit, // read below the detection limit; the value is that limit
};

// One grid point of the survey: its value (−1 while not entered) and what the value is.
struct MeasuredPoint {
    double value = ValueGrid::Missing;
    PointState state = PointState::NotEntered;

    MeasuredPoint() = default;
    // A measured value, or no value for a negative one.
    MeasuredPoint(double measured)
        : value(measured < 0 ? ValueGrid::Missing : measured)
        , state(measured < 0 ? PointState::NotEntered : PointState::Measured)
    {
    }
    MeasuredPoint(double filled, PointState pointState)
        : value(filled)
        , state(pointState)
    {
    }
    bool hasValue() const { return state != PointState::NotEntered; }
    bool operator==(const MeasuredPoint &other) const { return value == other.value && state == other.state; }
    bool operator!=(const MeasuredPoint &other) const { return !(*this == other); }
};

// The survey's one grid of measured values, in every phase: the point counts (points, 2..25 once
// set up, 0 before) and per point (p, q), counted from 0, its value and state. The walk of the
// input window edits it, the files are read into it and written from it. Points beyond the counts
// keep their values, so that a grid set up again smaller and then larger gets them back.
struct MeasuredGrid {
    static constexpr int MaxPoints = 25;

    int pointsX = 0;
    int pointsY = 0;
    MeasuredPoint points[MaxPoints][MaxPoints]; // [p][q]

    double value(int p, int q) const { return points[p][q].value; }
    bool contains(int p, int q) const { return p >= 0 && q >= 0 && p < pointsX && q < pointsY; }
    bool isEmpty() const { return pointsX == 0 || pointsY == 0; }
    // Success when the counts are a grid of the files (2..25 each), else the message naming them.
    FileResult checkCounts() const;
    // Whether a point of the counts holds a value.
    bool anyValue() const;
    // Every point not entered, the counts `x` × `y`.
    void clear(int x, int y);
    // The counts `values` has, every point of them measured from `values` (or not entered).
    void assign(const ValueGrid &values);
    // The values of the points of the counts.
    ValueGrid values() const;
    // The states of `typed` (of the same counts) on these values, read back from a work file that
    // holds values alone; a point not measured takes 0, what the survey file's dose rows hold.
    void takeStates(const MeasuredGrid &typed);

    // Whether a point's value is a reading: measured, or below the detection limit (at its limit);
    // not a value filled in, nor a point not measured.
    static bool isReading(const MeasuredPoint &point)
    {
        return point.state == PointState::Measured || point.state == PointState::BelowLimit;
    }

    // From MeasuredDose[p + 1][q + 1] of a survey opened for the map (PointCountX/Y its counts),
    // each point in the state the survey's grid Measured gives it when that grid has the same
    // counts (the files read the states into it), else measured.
    static FileResult fromMeasuredDose(const SurveyRecord &record, MeasuredGrid &grid);
};
