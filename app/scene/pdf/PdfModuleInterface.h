#pragma once

#include <QtGlobal>

class QImage;
class QString;

// The C interface of the module that renders PDF pages through Poppler. kelvo loads the module
// (PdfModule) only when a PDF drawing is read, so that a start of the program does not pay for
// loading Poppler and its many libraries. The functions take and fill Qt objects: the module is
// built with kelvo against the same Qt.
namespace PdfModuleInterface {

// The module's file name, in the folder lib/kelvo beside the programs' folder.
constexpr char FileName[] = "kelvo_pdf.so";

// Raised whenever a function below changes its arguments or meaning: a module left over from
// another build is refused instead of being called with the wrong arguments.
constexpr int Version = 1;

} // namespace PdfModuleInterface

extern "C" {

// PdfModuleInterface::Version of the module.
Q_DECL_EXPORT int kelvo_pdf_version();

// The number of pages of the PDF at `path`; 0 with `error` set (Japanese) when it cannot be read.
Q_DECL_EXPORT int kelvo_pdf_page_count(const QString *path, QString *error);

// Page `page` (1 = the first) rendered into `image` at `dpi`, or at less where the page's longer
// side would exceed `maxPixels`; `renderedDpi` is the resolution used. False with `error` set
// (Japanese) when the file, the page or the rendering fails.
Q_DECL_EXPORT bool kelvo_pdf_render(const QString *path, int page, double dpi, int maxPixels, QImage *image,
    double *renderedDpi, QString *error);
}
