// The map window's bottom row and the curve-break repair: clearing, saving the survey, the
// image, printing and leaving.
#include "windows/map/Form5.h"

#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "ui/PrintPageFile.h"
#include "windows/input/InputIntents.h"
#include "windows/map/Form10.h"
#include "windows/map/ImageFileFormat.h"
#include "windows/map/SheetPrinter.h"
#include "windows/start/StartIntents.h"
#include "windows/underlay/UnderlayIntents.h"

#include <QDir>
#include <QFileInfo>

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
    // The room's drawing travels with the survey: a copy beside its file.
    keepUnderlayWithSurvey(Survey(), path);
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
    // The page is composed afresh for this file alone: a PNG paints its image and takes it
    // without a copy.
    PagePicture &page = Form10::instance().page();
    if (format == PageFileFormat::Png)
        page.paintImages();
    const QString error = PrintPageFile::writeAndDrop(page.picture(), path, format, page.followingPages());
    if (!error.isEmpty()) {
        Dialogs().message(
            QStringLiteral("散乱線分布画像を保存できませんでした。\n%1").arg(error), MessageStyle::Warning);
        return;
    }
    Dialogs().message(QStringLiteral(" 散乱線分布画像を保存しました "), MessageStyle::Ok);
}

void Form5::Command19_Click()
{
    SheetPrinter printer(
        QStringLiteral("散乱線分布図"), QPageLayout::Portrait, QStringLiteral("散乱線分布図"));
    if (!printer.choose(this))
        return;
    // The page, then the measured values' table when the map is too dense for them.
    const PagePicture &sheet = Form10::instance().page();
    std::vector<const CanvasPicture *> pages { &sheet.picture() };
    for (const CanvasPicture *next : sheet.followingPages())
        pages.push_back(next);
    printer.print(pages);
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
