#pragma once

#include "batch/SurveyFacts.h"
#include "scene/PagePicture.h"

#include <QString>

#include <memory>

struct BatchOptions;

// The batch mode of kelvo: renders the map of a saved survey to a PNG, PDF or SVG file
// without showing a window, by the same procedures the windows run (file load, the engine's
// refinement, the levels in order, the curve-break repair, the print page). Several surveys make
// a booklet (BatchBooklet).
namespace BatchRender {

constexpr int ExitRenderFailed = 1;
constexpr int ExitUsage = 2;
// A run ended by a signal exits with 128 + its number, as a shell reports it.
constexpr int ExitSignalBase = 128;

// True when the command line asks for the batch mode (see BatchOptions).
bool requested(int argc, char **argv);

// Runs the batch mode and returns the process exit status: 0 when the map was written, 1 when
// rendering failed (the refinement not done within the engine's time limit included), 2 for a
// mistake on the command line, 128 + the signal for a run ended by SIGINT or SIGTERM (its
// temporary folder removed). Each failure prints one line on standard error. The refinement may
// take 120 s at most (KELVO_ENGINE_TIME_LIMIT in the environment, in seconds, sets another
// limit), per survey. Creates its own QApplication (offscreen unless a platform is set).
int run(int argc, char **argv);

// One survey drawn.
struct Rendered {
    QString error; // empty when drawn; else the one line saying why not
    bool written = false; // the output file was written (never when the pages are kept)
    SurveyFacts facts;
    std::unique_ptr<PagePicture> pages; // when kept and drawn: the page and those after it
};

// Draws the survey of `options` (options.surveyPath) and writes it to options.outputPath, or,
// with `keepPages`, keeps its pages for the caller instead. Warnings go to standard error as
// they arise. Runs in any thread once run() has made the application; surveys may be drawn side
// by side. Nothing is drawn once a signal was received (`error` then stays empty).
Rendered renderSurvey(const BatchOptions &options, bool keepPages);

// The line for a run ended by `signal`, printed; returns the exit status.
int interrupted(int signal);

} // namespace BatchRender
