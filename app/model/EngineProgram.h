#pragma once

#include <QString>

#include "InterpolationMethod.h"

class QProcess;

// The interpolation engine sub_kelvo. Installed, it lives in kelvo's libexec folder (found
// relative to the kelvo executable); in the build tree beside the kelvo executable.
namespace EngineProgram {

// Full path of the engine program: the installed engine when it is there, else the one in the
// executable's folder.
QString path();
// Tests run kelvo's windows from another folder: they point this at the folder that holds
// sub_kelvo. An empty folder restores the default (the lookup above).
void setFolder(const QString &folder);

// Starts the engine as `process`, in the current directory (where it reads "B2F.dat" and writes
// its result files), with the option of `method` (none for the spline), and waits only until it
// runs. Its standard output is discarded; its standard
// error is kept for failureReason(). False when it could not be started.
bool start(QProcess &process, engine::InterpolationMethod method = engine::InterpolationMethod::Spline);

// Why a finished run failed: the signal that ended it, else the last line the engine wrote on
// standard error, else its exit code. Empty when it ended normally with status 0.
QString failureReason(QProcess &process);

} // namespace EngineProgram
