#pragma once

struct BatchOptions;

// Several surveys at once: `kelvo --render A.kvd B.kvd … --out book.pdf` (or --out-dir). The
// surveys are drawn side by side on every core, each as the batch mode draws one. A PDF booklet
// holds a summary page (a row per survey: room, date, file, measured maximum, the evaluation's
// verdicts and the page of its map) and then each survey's pages in the order given; with PNG or
// SVG, or a folder, each survey gets a file of its own named after it and the summary one of its
// own (the --out file, or "一覧" in the folder). A survey that cannot be drawn is named on
// standard error with its reason and marked in the summary; the others are still drawn.
namespace BatchBooklet {

// Draws the surveys of `options` (the application made, the dialogs answered by the batch
// service) and returns the exit status: 0 when every survey was drawn and the files written, 1
// when any was not, 128 + the signal when a signal ended the run. Progress goes to standard
// error, a line per survey done ("[3/20] room25.kvd"), or a bar on a terminal.
int run(const BatchOptions &options);

} // namespace BatchBooklet
