/*
 * Removes both result files; a missing one is simply left unremoved.
 */
#include "model/WorkFiles.h"

#include <QFile>

void WorkFiles::deleteResults(const QDir &folder)
{
    QFile::remove(folder.filePath(TenFoldResult));
    QFile::remove(folder.filePath(HundredFoldResult));
}
