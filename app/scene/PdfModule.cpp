#include "scene/PdfModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

template <typename Function> Function resolved(QLibrary &library, const char *name)
{
    return reinterpret_cast<Function>(library.resolve(name));
}

} // namespace

PdfModule::PdfModule(const QString &folder)
    : m_library(QDir::cleanPath(QDir(folder).filePath(QString::fromLatin1(PdfModuleInterface::FileName))))
{
    const QString path = m_library.fileName();
    // A relative folder would be looked up from the working folder.
    if (QDir::isRelativePath(folder) || !QFileInfo(path).isFile()) {
        m_error = QStringLiteral("PDF を読む部品（%1）が見つかりません。").arg(path);
        return;
    }
    if (!m_library.load()) {
        m_error = QStringLiteral("PDF を読む部品（%1）を読み込めません（%2）。")
                      .arg(path, m_library.errorString());
        return;
    }
    const auto version = resolved<decltype(&kelvo_pdf_version)>(m_library, "kelvo_pdf_version");
    const auto pageCount = resolved<decltype(&kelvo_pdf_page_count)>(m_library, "kelvo_pdf_page_count");
    const auto render = resolved<decltype(&kelvo_pdf_render)>(m_library, "kelvo_pdf_render");
    if (!version || !pageCount || !render || version() != PdfModuleInterface::Version) {
        m_error = QStringLiteral("PDF を読む部品（%1）がこの kelvo の版に合いません。").arg(path);
        return;
    }
    m_pageCount = pageCount;
    m_render = render;
}

const PdfModule &PdfModule::installed()
{
    // Built, the programs lie in bin/ and the test programs in tests/ of the build folder, the
    // module in lib/kelvo of it; installed, kelvo lies in bin/ and the module in lib/kelvo.
    static const PdfModule module(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/kelvo"));
    return module;
}

int PdfModule::pageCount(const QString &path, QString &error) const
{
    if (!isLoaded()) {
        error = m_error;
        return 0;
    }
    return m_pageCount(&path, &error);
}

PdfPageImage::RenderedPage PdfModule::render(
    const QString &path, int page, double dpi, int maxPixels, QString &error) const
{
    if (!isLoaded()) {
        error = m_error;
        return {};
    }
    PdfPageImage::RenderedPage rendered;
    if (!m_render(&path, page, dpi, maxPixels, &rendered.image, &rendered.dpi, &error))
        return {};
    return rendered;
}
