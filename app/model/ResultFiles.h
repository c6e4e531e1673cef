#pragma once

#include <QString>

// The engine's result files, by their fixed names in the current working directory.
namespace ResultFiles {

inline const QString TenFold = QStringLiteral("F2B_10.dat");
inline const QString HundredFold = QStringLiteral("F2B_100.dat");

// Deletes both result files from the current directory, silently skipping a missing one.
// Called before a new "B2F.dat" is written, so that results of an earlier survey can never be
// loaded as those of the new one, and after the results have been loaded.
void deleteAll();

} // namespace ResultFiles
