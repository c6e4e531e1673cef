/*
 * Picks the page file format from the path's extension, PNG otherwise.
 */
#include "windows/map/ImageFileFormat.h"

PageFileFormat imageFormatOf(QString &path)
{
    if (const std::optional<PageFileFormat> format = pageFileFormatOf(path))
        return *format;
    path += QStringLiteral(".png");
    return PageFileFormat::Png;
}
