#pragma once

#include "model/FileResult.h"

#include <QString>

// Opens a saved survey (".kvd" or ".bnp", the kind compared without regard to case) the way the
// data file window's "OK" does, without showing a window: the levels reset, the record filled
// from the file (a ".bnp" file also sets up the canvas scale from its mesh counts), "B2F.dat"
// written in the current directory for the engine, and the map window filled in its first state
// with the layout drawn and MapSaved = 1. On failure the record keeps what was assigned before.
// A survey read fine but a "B2F.dat" that could not be written fails apart from a survey that
// could not be read, each with its reason.
struct SurveyOpening {
    enum class Step { Opened, NotRead, WorkFileNotWritten };

    Step step = Step::Opened;
    QString reason; // what failed and the system's reason; empty when opened

    bool ok() const { return step == Step::Opened; }
    explicit operator bool() const { return ok(); }
};
SurveyOpening OpenSavedSurvey(const QString &path);
