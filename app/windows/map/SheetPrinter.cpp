/*
 * Sets up an A4 printer at high resolution with equal margins in millimetres and lets the user
 * pick the printer. It then paints each picture scaled into the margin area, one sheet of paper
 * per picture, and reports the outcome in a message.
 */
#include "windows/map/SheetPrinter.h"

#include "drawing/SheetFit.h"
#include "scene/CanvasPicture.h"
#include "ui/DialogService.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>

SheetPrinter::SheetPrinter(
    const QString &documentName, QPageLayout::Orientation orientation, const QString &what)
    : m_printer(QPrinter::HighResolution)
    , m_what(what)
{
    m_printer.setDocName(documentName);
    const double margin = SheetFit::SheetMarginMm;
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setPageOrientation(orientation);
    m_printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

bool SheetPrinter::choose(QWidget *parent)
{
    return Dialogs().choosePrinter(parent, m_printer);
}

void SheetPrinter::print(const std::vector<const CanvasPicture *> &pages)
{
    const QString failed = QStringLiteral("%1を印刷できませんでした。").arg(m_what);
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        Dialogs().message(failed, MessageStyle::Warning);
        return;
    }
    // The painter's origin is the top-left of the printable area, so the paint rectangle is moved
    // to zero before the pictures are fitted into it.
    const QRectF paint = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
    const QRectF area = paint.translated(-paint.topLeft());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // If a new sheet cannot be started, that picture is skipped and the pictures after it are
        // still tried.
        if (k > 0 && !m_printer.newPage())
            continue;
        pages[k]->render(painter, SheetFit::fitted(QSizeF(pages[k]->printedPixelSize()), area));
    }
    if (!painter.end()) {
        Dialogs().message(failed, MessageStyle::Warning);
        return;
    }
    // Where the sheets went, as the saves confirm theirs: a file, or the printer's queue.
    Dialogs().message(m_printer.outputFileName().isEmpty()
            ? QStringLiteral(" %1をプリンタ %2 に送りました ").arg(m_what, m_printer.printerName())
            : QStringLiteral(" %1を印刷しました \n%2")
                  .arg(m_what, QDir::toNativeSeparators(m_printer.outputFileName())),
        MessageStyle::Ok);
}
