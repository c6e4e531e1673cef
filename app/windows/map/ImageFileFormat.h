#pragma once

#include "ui/PrintPageFile.h"

#include <QString>

// The image format named by the file's extension, for a page saved from a window; PNG (with
// ".png" added to `path`) when it names none of the three.
PageFileFormat imageFormatOf(QString &path);
