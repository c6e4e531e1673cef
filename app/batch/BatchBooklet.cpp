/*
 * Renders several surveys in one batch run. planOf() first decides the output files. drawAll()
 * then renders every survey on a pool of threads into a vector indexed like the survey list. run()
 * turns those results into summary rows and writes the summary pages. In the one-PDF plan, the
 * summary sheets and then every kept page of every drawn survey go to a single writeSheets() call;
 * otherwise each survey is written to its own planned file and each summary page to a file of its
 * own.
 */
#include "batch/BatchBooklet.h"

#include "batch/BatchConsole.h"
#include "batch/BatchOptions.h"
#include "batch/BatchProgress.h"
#include "batch/BatchRender.h"
#include "batch/BatchSignals.h"
#include "batch/BookletFiles.h"
#include "batch/SummaryPage.h"
#include "ui/PrintPageFile.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// Where the booklet goes.
struct Plan {
    bool onePdf = false; // the surveys' pages follow the summary in the one PDF `summaryPath`
    QString summaryPath; // empty when there is no summary (one survey into a folder)
    QStringList surveyFiles; // each survey's own file, when not in the one PDF
};

QString suffixOf(PageFileFormat format)
{
    switch (format) {
    case PageFileFormat::Png:
        return QStringLiteral("png");
    case PageFileFormat::Pdf:
        return QStringLiteral("pdf");
    case PageFileFormat::Svg:
        return QStringLiteral("svg");
    }
    return QString();
}

Plan planOf(const BatchOptions &options)
{
    Plan plan;
    const QStringList &surveys = options.surveyPaths;
    const QString suffix = suffixOf(options.format);
    if (!options.outputDir.isEmpty()) {
        const QString summaryName = BookletFiles::summaryStem() + QLatin1Char('.') + suffix;
        // A folder with a single survey gets no summary, so summaryPath stays empty.
        const bool summary = surveys.size() > 1;
        if (summary)
            plan.summaryPath = QDir(options.outputDir).filePath(summaryName);
        plan.surveyFiles = BookletFiles::surveyFiles(
            surveys, options.outputDir, suffix, summary ? summaryName : QString());
        return plan;
    }
    plan.summaryPath = options.outputPath;
    // With --out, a PDF takes everything and surveyFiles stays empty; PNG or SVG put each survey's
    // file in the --out file's folder, and the summary's file name is passed to
    // BookletFiles::surveyFiles with them.
    if (options.format == PageFileFormat::Pdf) {
        plan.onePdf = true;
        return plan;
    }
    const QFileInfo summary(options.outputPath);
    plan.surveyFiles = BookletFiles::surveyFiles(surveys, summary.path(), suffix, summary.fileName());
    return plan;
}

// The file of summary page `index` beside the first: "一覧.png", "一覧-2.png" …
QString summaryPagePath(const QString &first, int index)
{
    if (index == 0)
        return first;
    const QFileInfo file(first);
    // For first "out/sum.png" and index 1, completeBaseName is "sum" and the result is
    // "out/sum-2.png"; index 2 gives "out/sum-3.png".
    return file.dir().filePath(
        QStringLiteral("%1-%2.%3").arg(file.completeBaseName()).arg(index + 1).arg(file.suffix()));
}

// Draws every survey, as many side by side as there are cores; result k is survey k's.
std::vector<BatchRender::Rendered> drawAll(const BatchOptions &options, const Plan &plan)
{
    const QStringList &surveys = options.surveyPaths;
    const int count = int(surveys.size());
    std::vector<BatchRender::Rendered> rendered(std::size_t(surveys.size()));
    BatchProgress progress(count);
    std::atomic<int> next { 0 };
    const auto work = [&] {
        // Each thread takes the next index from the shared atomic counter, so every survey is
        // taken exactly once and a thread that finishes early takes more; once a signal is
        // received, a thread stops before its next survey and the slots not reached keep their
        // default results.
        for (int k; (k = next++) < count;) {
            if (BatchSignals::received() != 0)
                return;
            const QString name = QFileInfo(surveys[k]).fileName();
            const BatchSubject subject(name);
            BatchOptions one = options.forSurvey(surveys[k]);
            if (!plan.onePdf)
                one.outputPath = plan.surveyFiles[k];
            // Each thread writes only its own slot of `rendered`, sized before any thread starts,
            // so the results need no lock.
            BatchRender::Rendered &result = rendered[std::size_t(k)];
            result = BatchRender::renderSurvey(one, plan.onePdf);
            if (!result.error.isEmpty())
                printBatchLine(result.error);
            // The booklet replays the kept pages; their images are not needed any more.
            if (result.pages)
                result.pages->picture().releaseImage();
            progress.surveyDone(name);
        }
    };
    // The thread count lies between one and the number of surveys; the calling thread works too,
    // so one fewer helper is started, and all are joined before the results are read.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, count);
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return rendered;
}

bool drawn(const BatchRender::Rendered &rendered)
{
    // A survey counts as drawn when it kept pages or wrote its file; only such surveys get a place
    // in the summary.
    return rendered.pages || rendered.written;
}

} // namespace

int BatchBooklet::run(const BatchOptions &options)
{
    const Plan plan = planOf(options);
    // The folder is made before drawing because every survey file of that plan lies in it.
    if (!options.outputDir.isEmpty() && !QDir().mkpath(options.outputDir)) {
        printBatchLine(QStringLiteral("出力先のフォルダを作成できません: %1")
                           .arg(QDir::toNativeSeparators(options.outputDir)));
        return BatchRender::ExitRenderFailed;
    }
    std::vector<BatchRender::Rendered> rendered = drawAll(options, plan);
    if (const int signal = BatchSignals::received(); signal != 0)
        return BatchRender::interrupted(signal);

    // The summary's rows, with the page of each map in the one PDF or its file.
    std::vector<SummaryPage::Row> rows;
    // Map pages are numbered after the summary pages: with two summary pages the first drawn
    // survey starts at page 3, and if it has two following pages the next one starts at 6; a
    // survey not drawn takes no page.
    const int summaryPages = SummaryPage::pageCount(int(rendered.size()));
    int page = summaryPages + 1;
    bool failed = false;
    for (std::size_t k = 0; k < rendered.size(); ++k) {
        const BatchRender::Rendered &one = rendered[k];
        SummaryPage::Row row { one.facts, QString(), one.error };
        if (!drawn(one)) {
            failed = true;
            if (row.problem.isEmpty())
                row.problem = QStringLiteral("描けませんでした");
        } else if (plan.onePdf) {
            row.place = QString::number(page);
            page += 1 + int(one.pages->followingPages().size());
        } else {
            row.place = QFileInfo(plan.surveyFiles[int(k)]).fileName();
        }
        rows.push_back(row);
    }
    // Without a summary, the exit status rests on the surveys alone.
    if (plan.summaryPath.isEmpty())
        return failed ? BatchRender::ExitRenderFailed : 0;

    const QString placeCaption = plan.onePdf ? QStringLiteral("頁") : QStringLiteral("出力ファイル");
    std::vector<PrintPageFile::Sheet> summary;
    for (int index = 0; index < summaryPages; ++index)
        summary.push_back([&rows, index, &placeCaption](QPainter &painter, const QRectF &printable) {
            SummaryPage::paint(painter, printable, rows, index, placeCaption);
        });
    QString error;
    if (plan.onePdf) {
        std::vector<PrintPageFile::Sheet> sheets = summary;
        for (const BatchRender::Rendered &one : rendered) {
            if (!one.pages)
                continue;
            sheets.push_back(PrintPageFile::pictureSheet(one.pages->picture()));
            for (const CanvasPicture *following : one.pages->followingPages())
                sheets.push_back(PrintPageFile::pictureSheet(*following));
        }
        error = PrintPageFile::writeSheets(plan.summaryPath, options.format, sheets, PagePicture::PageDpi);
    } else {
        // Summary pages are written in order, stopping at the first that fails.
        for (int index = 0; index < summaryPages && error.isEmpty(); ++index)
            error = PrintPageFile::writeSheets(summaryPagePath(plan.summaryPath, index), options.format,
                { summary[std::size_t(index)] }, PagePicture::PageDpi);
    }
    if (!error.isEmpty()) {
        printBatchLine(error);
        return BatchRender::ExitRenderFailed;
    }
    return failed ? BatchRender::ExitRenderFailed : 0;
}
