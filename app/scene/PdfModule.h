#pragma once

#include "scene/PdfPageImage.h"
#include "scene/pdf/PdfModuleInterface.h"

#include <QLibrary>
#include <QString>

// The module that renders PDF pages through Poppler (scene/pdf/), loaded at run time: kelvo loads
// Poppler and its libraries only when a PDF drawing is read. The module is loaded from a fixed
// folder relative to the program, never from one the user or the working folder can change.
class PdfModule {
public:
    // The module in `folder`; isLoaded() false and error() saying why when it cannot be used.
    explicit PdfModule(const QString &folder);
    PdfModule(const PdfModule &) = delete;
    PdfModule &operator=(const PdfModule &) = delete;

    // The module built and installed with kelvo, in lib/kelvo beside the program's folder; loaded
    // on first use and kept for the rest of the run.
    static const PdfModule &installed();

    bool isLoaded() const { return m_render != nullptr; }
    // Why the module cannot be used (Japanese, naming the path tried); empty when it is loaded.
    const QString &error() const { return m_error; }

    // As PdfPageImage::pageCount and PdfPageImage::render, for a file that exists; the module's
    // error when it is not loaded.
    int pageCount(const QString &path, QString &error) const;
    PdfPageImage::RenderedPage render(
        const QString &path, int page, double dpi, int maxPixels, QString &error) const;

private:
    QLibrary m_library;
    QString m_error;
    decltype(&kelvo_pdf_page_count) m_pageCount = nullptr;
    decltype(&kelvo_pdf_render) m_render = nullptr;
};
