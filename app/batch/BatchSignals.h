#pragma once

// Ctrl-C (SIGINT) and SIGTERM during a batch run. The handler only records the signal; the run
// notices it between its steps and while it waits for the engine, ends the engine and returns,
// so that its temporary folder is removed by the normal destructors.
namespace BatchSignals {

// Installs the handler for SIGINT and SIGTERM.
void install();

// The signal received since install(), or 0.
int received();

} // namespace BatchSignals
