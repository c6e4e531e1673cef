#pragma once

// The batch mode of kelvo: renders the map of a saved survey to a PNG, PDF or SVG file
// without showing a window, by the same procedures the windows run (file load, engine run in a
// private temporary folder, result loading, the levels in order, the curve-break repair, the
// print page).
namespace BatchRender {

// True when the command line asks for the batch mode (see BatchOptions).
bool requested(int argc, char **argv);

// Runs the batch mode and returns the process exit status: 0 when the map was written, 1 when
// rendering failed (the engine not done within its time limit included), 2 for a mistake on the
// command line, 128 + the signal for a run ended by SIGINT or SIGTERM (its temporary folder
// removed). Each failure prints one line on standard error. The engine may run 120 s at most
// (KELVO_ENGINE_TIME_LIMIT in the environment, in seconds, sets another limit). Creates its own
// QApplication (offscreen unless a platform is set).
int run(int argc, char **argv);

} // namespace BatchRender
