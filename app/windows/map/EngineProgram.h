#pragma once

#include <QString>

// The interpolation engine sub_kelvo, which lives in the folder of the kelvo executable.
namespace EngineProgram {

// Full path of the engine program.
QString path();
// Tests run kelvo's windows from another folder: they point this at the folder that holds
// sub_kelvo. An empty folder restores the default (the executable's folder).
void setFolder(const QString &folder);

// Starts the engine detached, in the current directory (where it reads "B2F.dat" and writes its
// result files); does not wait. False when it could not be started.
bool startDetached();

} // namespace EngineProgram
