// The map window's bottom row and the curve-break repair: clearing, saving the survey, the
// image, printing and leaving.
#include "windows/map/Form5.h"

#include "drawing/SheetFit.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/PrintPageFile.h"
#include "windows/input/InputIntents.h"
#include "windows/map/Form10.h"
#include "windows/start/StartIntents.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

const QString DataFileExtension = QStringLiteral("kvd");
const QString UnsavedQuestion
    = QStringLiteral(" 線量分布データが保存されていません。終了してもいいですか？ ");

// The name to propose for saving: the data file the survey was loaded from, or a new one.
QString proposedDataFileName()
{
    const QString loaded = Survey().Window.SelectedFileName;
    if (!loaded.isEmpty() && QFileInfo(loaded).suffix().compare(DataFileExtension, Qt::CaseInsensitive) == 0)
        return loaded;
    const QString stem = Survey().RoomName.trimmed();
    return (stem.isEmpty() ? QStringLiteral("散乱線分布データ") : stem) + QLatin1Char('.')
        + DataFileExtension;
}

// The image format named by the file's extension; PNG (with ".png" added) when it names none
// of the three.
PageFileFormat imageFormatOf(QString &path)
{
    if (const std::optional<PageFileFormat> format = pageFileFormatOf(path))
        return *format;
    path += QStringLiteral(".png");
    return PageFileFormat::Png;
}

// True when the user may leave: the survey is saved, or the user says so.
bool mayLeaveUnsaved()
{
    return Survey().Window.MapSaved.toInt() != 0
        || Dialogs().message(UnsavedQuestion, MessageStyle::OkCancel, DialogAnswer::Cancel)
        != DialogAnswer::Cancel;
}

} // namespace

void Form5::Command21_Click()
{
    repairCurveBreaks();
}

void Form5::Command18_Click()
{
    m_composer.clearDrawnLevels();
    m_composer.drawLayout();
    drawEvaluation();
}

void Form5::Command15_Click()
{
    QString path = Dialogs().saveFileName(this, QStringLiteral("散乱線分布データ保存"),
        QDir::current().filePath(proposedDataFileName()), QStringLiteral("散乱線分布データ (*.kvd)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().compare(DataFileExtension, Qt::CaseInsensitive) != 0)
        path += QLatin1Char('.') + DataFileExtension;
    const FileResult written = SurveyDataFile::write(Survey(), path);
    if (!written) {
        Dialogs().message(QStringLiteral("散乱線分布データを保存できませんでした。\n%1").arg(written.error),
            MessageStyle::Warning);
        return;
    }
    Survey().Window.MapSaved = 1;
    // The page names the file the survey is now kept in.
    Survey().Window.SelectedFileName = path;
    // The survey is safe in its file: the recovery copy of its input is no longer needed.
    dropInputRecoveryCopy();
    Dialogs().message(QStringLiteral(" 散乱線分布データを保存しました "), MessageStyle::Ok);
}

void Form5::Command17_Click()
{
    QString path = Dialogs().saveFileName(this, QStringLiteral("散乱線分布画像保存"),
        QDir::current().filePath(QStringLiteral("散乱線分布図.png")),
        QStringLiteral("PNG 画像 (*.png);;PDF (*.pdf);;SVG (*.svg)"));
    if (path.isEmpty())
        return;
    const PageFileFormat format = imageFormatOf(path);
    const PagePicture &page = Form10::instance().page();
    const QString error = PrintPageFile::write(page.picture(), path, format, page.followingPages());
    if (!error.isEmpty()) {
        Dialogs().message(
            QStringLiteral("散乱線分布画像を保存できませんでした。\n%1").arg(error), MessageStyle::Warning);
        return;
    }
    Dialogs().message(QStringLiteral(" 散乱線分布画像を保存しました "), MessageStyle::Ok);
}

void Form5::Command19_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("散乱線分布図"));
    // A4 with the sheet's margins, as the page files have them.
    const double margin = SheetFit::SheetMarginMm;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    if (!Dialogs().choosePrinter(this, printer))
        return;
    const PagePicture &sheet = Form10::instance().page();
    const CanvasPicture &page = sheet.picture();
    QPainter painter;
    if (!painter.begin(&printer)) {
        Dialogs().message(QStringLiteral("散乱線分布図を印刷できませんでした。"), MessageStyle::Warning);
        return;
    }
    // The page fitted inside the margins with its proportions kept, at the top.
    const QRectF area
        = printer.pageLayout()
              .paintRectPixels(printer.resolution())
              .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    page.render(painter, SheetFit::fitted(QSizeF(page.printedPixelSize()), area));
    // The measured values' table, when the map is too dense for them, on pages of its own.
    for (const CanvasPicture *next : sheet.followingPages())
        if (printer.newPage())
            next->render(painter, SheetFit::fitted(QSizeF(next->printedPixelSize()), area));
    if (!painter.end()) {
        Dialogs().message(QStringLiteral("散乱線分布図を印刷できませんでした。"), MessageStyle::Warning);
        return;
    }
    // Where the page went, as the saves confirm theirs: a file, or the printer's queue.
    Dialogs().message(printer.outputFileName().isEmpty()
            ? QStringLiteral(" 散乱線分布図をプリンタ %1 に送りました ").arg(printer.printerName())
            : QStringLiteral(" 散乱線分布図を印刷しました \n%1")
                  .arg(QDir::toNativeSeparators(printer.outputFileName())),
        MessageStyle::Ok);
}

void Form5::Command16_Click()
{
    if (!mayLeaveUnsaved())
        return;
    returnToStart();
    hide();
}

// The close box asks the same question as "終 了": closing without it would lose an unsaved
// survey. Closing then destroys the window, and a new one is created at once rather than on next
// use: its load handler zeroes the levels, and the next survey reads its levels (from a file or
// from the input) before it reaches the map window.
void Form5::Form_Unload(bool &cancel)
{
    if (!mayLeaveUnsaved()) {
        cancel = true;
        return;
    }
    returnToStart();
    SingleWindow<Form5>::destroy();
    Form5::instance();
}
