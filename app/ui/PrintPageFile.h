#pragma once

#include <QString>

#include <optional>

class Canvas;

// The kinds of page file, named by the file's extension.
enum class PageFileFormat { Png, Pdf, Svg };

// The format named by the extension of `path` (any case); nothing for another extension.
std::optional<PageFileFormat> pageFileFormatOf(const QString &path);

// Writes the print page canvas to a file: PNG as the page image, PDF and SVG by replaying the
// drawing, so that lines and texts stay vectors (fill bands go in as images). The file is
// written under a temporary name and renamed at the end, so a failure never leaves a partial
// file under `path` (an older file there stays as it was).
class PrintPageFile {
public:
    // Empty on success, else one line saying what failed.
    static QString write(const Canvas &page, const QString &path, PageFileFormat format);
};
