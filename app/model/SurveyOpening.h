#pragma once

#include "model/CanvasGridScale.h"

#include <QDir>
#include <QString>

#include <optional>

struct SurveyRecord;

// The canvas a survey opened from a file without one (".bnp") is given: the scale of a grid
// set-up for its mesh counts and a font size for its density.
struct OpenedSurveyCanvas {
    CanvasGridScale scale;
    double fontSize = 0;
};

// What opening a saved survey did. A survey read fine but a "B2F.dat" that could not be written
// fails apart from a survey that could not be read, each with its reason.
struct SurveyOpening {
    enum class Step { Opened, NotRead, WorkFileNotWritten };

    Step step = Step::Opened;
    QString reason; // what failed and the system's reason; empty when opened
    // Set once a ".bnp" file was read, even when a later step failed: the canvas the survey was
    // given, which the input canvas takes too.
    std::optional<OpenedSurveyCanvas> computedCanvas;

    bool ok() const { return step == Step::Opened; }
    explicit operator bool() const { return ok(); }
};

// Opens a saved survey (".kvd" or ".bnp", the kind compared without regard to case) into
// `survey` for the map, without any window: the levels reset, the record filled from the file (a
// ".bnp" file also gets the canvas scale and font size of its mesh counts), the measured grid
// checked, the results of an earlier survey deleted and "B2F.dat" written in `workFolder` (the
// current directory unless given) for the engine, no layout tool chosen. A file that does not
// read changes nothing: it is read whole into a fresh record before the survey takes it.
SurveyOpening openSurveyForMap(SurveyRecord &survey, const QString &path, const QDir &workFolder = QDir());
