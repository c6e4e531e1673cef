#include "windows/underlay/UnderlayIntents.h"

#include "model/SurveyRecord.h"
#include "model/TypedNumber.h"
#include "model/UnderlayFiles.h"
#include "scene/PdfPageImage.h"
#include "scene/UnderlayImage.h"
#include "scene/UnderlayPainting.h"
#include "ui/DialogService.h"
#include "windows/underlay/UnderlayDialog.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString DrawingFilter
    = QStringLiteral("平面図 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.pdf);;すべてのファイル (*)");

// The page of a PDF of several pages, asked for; 1 for a PDF of one page, 0 for an image file;
// none when the user cancels or the PDF cannot be read (said).
std::optional<int> askPage(const QString &path)
{
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        return 0;
    QString error;
    const int pages = PdfPageImage::pageCount(path, error);
    if (pages < 1) {
        Dialogs().message(error.isEmpty() ? QStringLiteral("%1 にはページがありません。").arg(path) : error,
            MessageStyle::Warning);
        return std::nullopt;
    }
    if (pages == 1)
        return 1;
    for (;;) {
        const QString typed = Dialogs().inputBox(QStringLiteral("平面図のページ番号 (1～%1)").arg(pages),
            QStringLiteral("平面図の読み込み"), QStringLiteral("1"));
        if (typed.isEmpty())
            return std::nullopt;
        const std::optional<double> page = readTypedNumber(typed);
        if (page && isWholeNumber(*page) && *page >= 1 && *page <= pages)
            return int(*page);
        Dialogs().message(QStringLiteral("ページ番号は 1 から %1 までの整数で入力して下さい。").arg(pages),
            MessageStyle::Warning);
    }
}

// The placement dialog on `underlay`'s drawing; the survey takes what it gives.
bool place(QWidget *parent, SurveyRecord &survey, const PlanUnderlay &underlay)
{
    const UnderlayImage image = underlayImage(underlay);
    if (image.isNull()) {
        Dialogs().message(image.error, MessageStyle::Warning);
        return false;
    }
    UnderlayDialog dialog(image.image, image.pixelsPerPlacementPixel, underlay, parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.underlay())
        return false;
    survey.Underlay = dialog.underlay();
    return true;
}

} // namespace

bool loadSurveyUnderlay(QWidget *parent, SurveyRecord &survey)
{
    const QString path = Dialogs().openFileName(
        parent, QStringLiteral("平面図の読み込み"), QDir::currentPath(), DrawingFilter);
    if (path.isEmpty())
        return false;
    const std::optional<int> page = askPage(path);
    if (!page)
        return false;
    PlanUnderlay underlay;
    // Named where it is until the survey is saved: then it is copied beside the survey's file.
    underlay.fileName = QFileInfo(path).absoluteFilePath();
    underlay.page = *page;
    // A drawing laid anew keeps the opacity the survey's drawing had.
    if (survey.Underlay)
        underlay.opacityPercent = survey.Underlay->opacityPercent;
    return place(parent, survey, underlay);
}

bool placeSurveyUnderlay(QWidget *parent, SurveyRecord &survey)
{
    if (!survey.Underlay) {
        Dialogs().message(QStringLiteral("平面図がありません。先に「平面図の読み込み…」で読み込んで下さい。"),
            MessageStyle::Warning);
        return false;
    }
    return place(parent, survey, *survey.Underlay);
}

void reportUnderlayProblem(const SurveyRecord &survey)
{
    if (!survey.Underlay)
        return;
    if (const QString problem = underlayProblem(*survey.Underlay); !problem.isEmpty())
        Dialogs().message(QStringLiteral("平面図を表示できません。平面図なしで表示します。\n%1").arg(problem),
            MessageStyle::Warning);
}

void keepUnderlayWithSurvey(SurveyRecord &survey, const QString &path)
{
    if (!survey.Underlay)
        return;
    if (const FileResult kept = keepUnderlayBeside(*survey.Underlay, path); !kept)
        Dialogs().message(
            QStringLiteral("平面図をデータと同じフォルダにコピーできませんでした。\n%1").arg(kept.error),
            MessageStyle::Warning);
}
