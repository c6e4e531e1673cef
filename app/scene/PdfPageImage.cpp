#include "scene/PdfPageImage.h"

#include <poppler-qt6.h>

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<Poppler::Document> openDocument(const QString &path, QString &error)
{
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("PDF ファイル %1 が見つかりません。").arg(path);
        return nullptr;
    }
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

namespace PdfPageImage {

int pageCount(const QString &path, QString &error)
{
    const std::unique_ptr<Poppler::Document> document = openDocument(path, error);
    return document ? document->numPages() : 0;
}

RenderedPage render(const QString &path, int page, double dpi, int maxPixels, QString &error)
{
    const std::unique_ptr<Poppler::Document> document = openDocument(path, error);
    if (!document)
        return {};
    if (page < 1 || page > document->numPages()) {
        error = QStringLiteral("%1 に %2 ページ目はありません（全 %3 ページ）。")
                    .arg(path)
                    .arg(page)
                    .arg(document->numPages());
        return {};
    }
    const std::unique_ptr<Poppler::Page> pdfPage = document->page(page - 1);
    RenderedPage rendered;
    if (pdfPage) {
        // The page's size in points (1/72 inch).
        const QSizeF points = pdfPage->pageSizeF();
        const double longest = std::max(points.width(), points.height()) / 72.0;
        rendered.dpi = longest > 0 ? std::min(dpi, maxPixels / longest) : dpi;
        rendered.image = pdfPage->renderToImage(rendered.dpi, rendered.dpi);
    }
    if (rendered.image.isNull()) {
        error = QStringLiteral("%1 の %2 ページ目を描画できません。").arg(path).arg(page);
        return {};
    }
    return rendered;
}

} // namespace PdfPageImage
