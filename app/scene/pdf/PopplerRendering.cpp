/*
 * Implements the PDF module's C entry points on Poppler, and each call opens the document anew
 * through openDocument. openDocument turns an unreadable or password-locked file into a Japanese
 * error and sets the rendering hints. kelvo_pdf_render then checks the page number, lowers the
 * resolution to fit the pixel limit and renders the page.
 */
#include "scene/pdf/PdfModuleInterface.h"

#include <poppler-qt6.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<Poppler::Document> openDocument(const QString &path, QString &error)
{
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document) {
        error = QStringLiteral("%1 は PDF として読めません。").arg(path);
        return nullptr;
    }
    if (document->isLocked()) {
        error = QStringLiteral("%1 はパスワードで保護されているため読めません。").arg(path);
        return nullptr;
    }
    document->setRenderHint(Poppler::Document::Antialiasing, true);
    document->setRenderHint(Poppler::Document::TextAntialiasing, true);
    document->setRenderHint(Poppler::Document::ThinLineSolid, true);
    return document;
}

} // namespace

int kelvo_pdf_version()
{
    return PdfModuleInterface::Version;
}

int kelvo_pdf_page_count(const QString *path, QString *error)
{
    const std::unique_ptr<Poppler::Document> document = openDocument(*path, *error);
    return document ? document->numPages() : 0;
}

bool kelvo_pdf_render(const QString *path, int page, double dpi, int maxPixels, QImage *image,
    double *renderedDpi, QString *error)
{
    const std::unique_ptr<Poppler::Document> document = openDocument(*path, *error);
    if (!document)
        return false;
    if (page < 1 || page > document->numPages()) {
        *error = QStringLiteral("%1 に %2 ページ目はありません（全 %3 ページ）。")
                     .arg(*path)
                     .arg(page)
                     .arg(document->numPages());
        return false;
    }
    // Poppler numbers pages from 0, while the interface numbers them from 1.
    const std::unique_ptr<Poppler::Page> pdfPage = document->page(page - 1);
    QImage rendered;
    if (pdfPage) {
        // The page's size in points (1/72 inch).
        const QSizeF points = pdfPage->pageSizeF();
        // Example: a page 1440 points long is 20 inches, so with maxPixels 5000 a request for 300
        // dpi becomes 250 dpi, while 200 dpi stays as asked. A page of zero size keeps the
        // requested dpi rather than dividing by zero.
        const double longest = std::max(points.width(), points.height()) / 72.0;
        *renderedDpi = longest > 0 ? std::min(dpi, maxPixels / longest) : dpi;
        rendered = pdfPage->renderToImage(*renderedDpi, *renderedDpi);
    }
    // A page that Poppler cannot give and a rendering that fails end in the same error.
    if (rendered.isNull()) {
        *error = QStringLiteral("%1 の %2 ページ目を描画できません。").arg(*path).arg(page);
        return false;
    }
    *image = rendered;
    return true;
}
