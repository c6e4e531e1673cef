// "掲示用印刷…": the sheet posted at the room, drawn afresh from the map and printed on A4
// landscape.
#include "windows/map/Form5.h"

#include "drawing/SheetFit.h"
#include "model/SurveyRecord.h"
#include "scene/PostingSheet.h"
#include "ui/DialogService.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

void Form5::createPostingButton()
{
    // Between the map and "散乱線分布画像保存", beside the page option over "散乱線分布図印刷".
    PostingButton = newButton(QStringLiteral("掲示用印刷…"), 14160, 10230, 2655, 330);
    PostingButton->setObjectName(QStringLiteral("PostingButton"));
    PostingButton->setAutoDefault(true);
    connect(PostingButton, &QPushButton::clicked, this, &Form5::PostingButton_Click);
}

void Form5::PostingButton_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("掲示用"));
    const double margin = SheetFit::SheetMarginMm;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    if (!Dialogs().choosePrinter(this, printer))
        return;
    PostingSheet sheet;
    composePostingSheet(sheet, Survey(), m_composer.scene(), m_pageOptions, resultsLoaded());
    const CanvasPicture &picture = sheet.picture();
    const QString failed = QStringLiteral("掲示用の用紙を印刷できませんでした。");
    QPainter painter;
    if (!painter.begin(&printer)) {
        Dialogs().message(failed, MessageStyle::Warning);
        return;
    }
    const QRectF paint = printer.pageLayout().paintRectPixels(printer.resolution());
    picture.render(
        painter, SheetFit::fitted(QSizeF(picture.printedPixelSize()), paint.translated(-paint.topLeft())));
    if (!painter.end()) {
        Dialogs().message(failed, MessageStyle::Warning);
        return;
    }
    Dialogs().message(printer.outputFileName().isEmpty()
            ? QStringLiteral(" 掲示用の用紙をプリンタ %1 に送りました ").arg(printer.printerName())
            : QStringLiteral(" 掲示用の用紙を印刷しました \n%1")
                  .arg(QDir::toNativeSeparators(printer.outputFileName())),
        MessageStyle::Ok);
}
