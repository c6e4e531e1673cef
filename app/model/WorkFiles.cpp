#include "model/WorkFiles.h"

#include <QFile>

void WorkFiles::deleteResults()
{
    QFile::remove(TenFoldResult);
    QFile::remove(HundredFoldResult);
}
