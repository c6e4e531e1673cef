/*
 * Checks that the PDF file exists before using the installed PdfModule, so a missing file is
 * reported without loading the module and Poppler.
 */
#include "scene/PdfPageImage.h"

#include "scene/PdfModule.h"

#include <QFileInfo>

namespace {

// A missing file is said without loading the module and Poppler.
bool exists(const QString &path, QString &error)
{
    if (QFileInfo(path).isFile())
        return true;
    error = QStringLiteral("PDF ファイル %1 が見つかりません。").arg(path);
    return false;
}

} // namespace

namespace PdfPageImage {

int pageCount(const QString &path, QString &error)
{
    return exists(path, error) ? PdfModule::installed().pageCount(path, error) : 0;
}

RenderedPage render(const QString &path, int page, double dpi, int maxPixels, QString &error)
{
    // A missing file gives a RenderedPage with a null image and `error` set.
    return exists(path, error) ? PdfModule::installed().render(path, page, dpi, maxPixels, error)
                               : RenderedPage();
}

} // namespace PdfPageImage
