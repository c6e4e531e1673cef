#pragma once

#include <QDir>
#include <QString>

#include <array>

// The work files of a survey, by their fixed names in the current working directory: the grid
// handed to sub_kelvo, the two grids it writes back, and the whole survey as the input window
// hands it to the map window.
namespace WorkFiles {

inline const QString EngineInput = QStringLiteral("B2F.dat");
inline const QString TenFoldResult = QStringLiteral("F2B_10.dat");
inline const QString HundredFoldResult = QStringLiteral("F2B_100.dat");
inline const QString HandOver = QStringLiteral("Temp.dat");

// Every work file, in the order the program deletes them when it ends.
inline const std::array<QString, 4> All = { EngineInput, TenFoldResult, HundredFoldResult, HandOver };

// Deletes both result files from `folder` (the current directory unless given), silently
// skipping a missing one. Called before a new engine input is written, so that results of an
// earlier survey can never be loaded as those of the new one, and after the results have been
// loaded.
void deleteResults(const QDir &folder = QDir());

} // namespace WorkFiles
