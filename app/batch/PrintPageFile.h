#pragma once

#include "batch/BatchOptions.h"

#include <QString>

class Canvas;

// Writes the print page canvas to a file: PNG as the page image, PDF and SVG by replaying the
// drawing, so that lines and texts stay vectors (fill bands go in as images). The file is
// written under a temporary name and renamed at the end, so a failure never leaves a partial
// file under `path` (an older file there stays as it was).
class PrintPageFile {
public:
    // Empty on success, else one line saying what failed.
    static QString write(const Canvas &page, const QString &path, BatchOptions::Format format);
};
