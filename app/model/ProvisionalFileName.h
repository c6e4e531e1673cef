#pragma once

#include <QString>

// Why `name` cannot name a provisional file of the current directory (a Japanese message for
// the user), or an empty text when it can: the name must be a plain file name without folder,
// without control characters and writable in the code page of the files.
QString provisionalNameProblem(const QString &name);

// The name without a typed or listed ".temp" (in any case), so that "x.temp" names x.temp and
// not x.temp.temp.
QString withoutProvisionalExtension(const QString &name);
