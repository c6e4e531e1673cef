#pragma once

#include <QDir>
#include <QString>

// The temporary files the engine writes its results under before renaming them: for each result
// file "<name>.tmp.XXXXXX" (X a letter or digit), and "<name>.tmp" of earlier engines. A run that
// was killed leaves one behind.
namespace EngineTemporaries {

bool isTemporaryName(const QString &name);

// Removes those of `folder` that are regular files or links, a link as itself (never the file it
// points to); anything else, or a file that cannot be removed, stays.
void removeStale(const QDir &folder);

} // namespace EngineTemporaries
