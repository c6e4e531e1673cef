/*
 * Removes both engine result files, ignoring whether each existed.
 */
#include "model/ResultFiles.h"

#include <QFile>

void ResultFiles::deleteAll()
{
    QFile::remove(TenFold);
    QFile::remove(HundredFold);
}
