#pragma once

// Ctrl-C (SIGINT), SIGTERM and SIGHUP (the terminal closed) during a batch run. The handler only
// records the signal; the run notices it between its steps and while it waits for the engine,
// ends the engine and returns, so that its temporary folder is removed by the normal destructors.
namespace BatchSignals {

// Installs the handler for SIGINT, SIGTERM and SIGHUP.
void install();

// The signal received since install(), or 0.
int received();

// SIGXFSZ (a write beyond the file size limit, `ulimit -f`) would end the program at once and
// leave its temporary files; ignored, the write fails with EFBIG and takes the failure path of a
// full disk. The engine inherits the setting.
void ignoreFileSizeLimitSignal();

} // namespace BatchSignals
