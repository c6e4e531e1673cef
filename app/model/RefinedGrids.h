#pragma once

#include "model/GridView.h"
#include "model/SurveyRecord.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The result of loading the engine's two result files.
enum class ResultLoad {
    Loaded, // both grids hold the results; the drawing commands are enabled
    NotFinished, // a result file is missing, unreadable or too short: the engine has not finished;
                 // the grids keep what they held
    Mismatch, // a result file's header counts are not the survey's point counts: nothing changed
    Broken, // a result file holds a line that is no number (NaN, text, junk): the engine did not
            // write it; the grids keep what they held and the read names the file and the line
};

// The engine's results for one survey: the tenfold and the hundredfold refined grid, each value
// limited to the measured range. They are read aside, so that a file found incomplete half-way,
// or written for another grid, leaves the grids loaded before as they were.
class RefinedGrids {
public:
    struct PointCounts {
        int x, y;
    };

    struct Read;

    // Reads `tenFoldFile` and `hundredFoldFile` (the engine's "F2B_10.dat" and "F2B_100.dat")
    // for a survey of `counts` points, values limited to [low, high]. Mismatch when either file's
    // header has other counts (looked at before anything is read), NotFinished when either is
    // missing, unreadable or ends early or its grid would not fit the survey's arrays, Broken when
    // a line of either is no number (`problem` names the file and the line).
    // `betweenSteps` runs between the long steps, to keep a window responsive.
    static Read read(const QString &tenFoldFile, const QString &hundredFoldFile, PointCounts counts,
        double low, double high, const std::function<void()> &betweenSteps = {});

    // Grids computed rather than read (the batch mode refines in its own process): `fill` gets
    // the fresh, zeroed tenfold and hundredfold grids, as read() reads the files into them;
    // nothing when it returns false.
    using Fill = std::function<bool(const GridView &tenFold, const GridView &hundredFold)>;
    static std::optional<RefinedGrids> filled(const Fill &fill);

    // Puts the grids into the survey record's DoseGrid value layer (every value, zeros
    // included) and FineGrid; the hundredfold grid is moved, not copied.
    void moveInto(SurveyRecord &record);
    // Step ② for `record`: the engine's two result files of the current directory read for its
    // point counts and measured range; when both are complete, moved into the record and
    // deleted, else the record keeps the grids it held. The outcome and the problem are read()'s;
    // `grids` is left empty. `betweenSteps` also runs around the move.
    static Read loadInto(SurveyRecord &record, const std::function<void()> &betweenSteps = {});

private:
    RefinedGrids();
    GridView tenFoldView();

    std::vector<double> m_tenFold; // the value layer of DoseGrid, X outer
    FineCellGrid m_hundredFold;
};

struct RefinedGrids::Read {
    ResultLoad outcome = ResultLoad::NotFinished;
    std::optional<RefinedGrids> grids; // when Loaded
    QString problem; // when Broken: "<file> の <line and what is wrong>"
};
