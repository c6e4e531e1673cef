#include "batch/BatchRender.h"

#include "batch/ArgumentPaths.h"
#include "batch/BatchBooklet.h"
#include "batch/BatchConsole.h"
#include "batch/BatchEvaluation.h"
#include "batch/BatchOptions.h"
#include "batch/BatchSignals.h"
#include "batch/GridConversion.h"
#include "model/CellMask.h"
#include "model/CrossCheck.h"
#include "model/InProcessRefinement.h"
#include "model/LevelSteps.h"
#include "model/RefinedGridCsv.h"
#include "model/RefinedGrids.h"
#include "model/SafeFileWrite.h"
#include "model/SurveyComparison.h"
#include "model/SurveyDataFile.h"
#include "model/SurveyGrids.h"
#include "model/SurveyLimits.h"
#include "model/SurveyOpening.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "scene/EvaluationDrawing.h"
#include "scene/Fonts.h"
#include "scene/LevelStroke.h"
#include "scene/MapComposer.h"
#include "scene/PageComposer.h"
#include "scene/PagePicture.h"
#include "scene/PostingSheet.h"
#include "scene/UnderlayPainting.h"
#include "ui/PrintPageFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using BatchRender::ExitRenderFailed;
using BatchRender::ExitSignalBase;
using BatchRender::ExitUsage;

// The longest the engine's refinement may take before it is stopped, per survey: a 25 × 25
// survey takes a fraction of a second. The environment variable KELVO_ENGINE_TIME_LIMIT
// (seconds) sets another limit.
constexpr double EngineTimeLimitSeconds = 120;
// The longest limit taken from the environment: far beyond any run, and small enough that its
// milliseconds never overflow ("1e308" and "inf" would stop the refinement at once).
constexpr double LongestEngineTimeLimitSeconds = 7 * 24 * 3600;

double engineTimeLimitSeconds()
{
    bool valid = false;
    const double seconds = qEnvironmentVariable("KELVO_ENGINE_TIME_LIMIT").toDouble(&valid);
    return valid && seconds > 0 ? std::min(seconds, LongestEngineTimeLimitSeconds) : EngineTimeLimitSeconds;
}

void printLine(const QString &text)
{
    printBatchLine(text);
}

// Qt's own diagnostics (fonts, the offscreen platform) would bury the one line that matters.
void keepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(text);
}

// A dose(rate) as a line on standard error shows it: the seven significant digits of the
// single-precision values the surveys store.
QString shownNumber(double value)
{
    return QString::number(value, 'g', 7);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

class Renderer {
public:
    // `keepPages`: the pages are kept for the caller (takePages) instead of written to the
    // output file.
    explicit Renderer(const BatchOptions &options, bool keepPages = false)
        : m_options(options)
        , m_keepPages(keepPages)
        , m_survey(std::make_unique<SurveyRecord>())
        // The page is composed without its image (a PDF or SVG file, the booklet's PDF, replay
        // the drawing); a PNG page paints it once the refined grid is gone.
        , m_page(std::make_unique<PagePicture>(true))
        , m_surveyPath(QFileInfo(options.surveyPath).absoluteFilePath())
        , m_outputPath(QFileInfo(options.outputPath).absoluteFilePath())
    {
    }

    // Empty on success, else the one line to report.
    QString render()
    {
        const QFileInfo survey(m_surveyPath);
        if (!survey.exists())
            return m_options.csvGrid
                ? GridConversion::missingFileMessage(m_options.surveyPath)
                : QStringLiteral("散乱線分布データが見つかりません: %1").arg(shown(m_surveyPath));
        // A FIFO or a device would block the read; a folder is no survey either.
        if (!survey.isFile())
            return QStringLiteral("散乱線分布データが通常のファイルではありません: %1")
                .arg(shown(m_surveyPath));
        if (!QFileInfo(m_outputPath).absoluteDir().exists())
            return QStringLiteral("出力先のフォルダがありません: %1")
                .arg(shown(QFileInfo(m_outputPath).absolutePath()));

        // The work files go to a private folder, named by its path (surveys drawn side by side
        // share the current directory), so that the user's are never touched.
        QTemporaryDir work;
        if (!work.isValid())
            return QStringLiteral("作業フォルダを作成できません: %1").arg(work.errorString());
        m_work = QDir(work.path());

        // A signal ends the run between steps (the refinement looks for it too); run() reports
        // it.
        const std::function<QString()> steps[] = {
            [this] { return load(); },
            [this] { return refine(); },
            [this] { return compare(); },
            [this] { return writeTables(); },
            [this] { return drawLevels(); },
            [this] {
                // Continuous curves have no breaks to mend.
                if (m_options.repair && m_options.traced)
                    for (const LevelStroke &stroke : m_drawn)
                        m_composer->repairBreaks(stroke);
                return QString();
            },
            [this] {
                drawEvaluation();
                if (m_options.posting) {
                    m_posting = std::make_unique<PostingSheet>();
                    composePostingSheet(*m_posting, *m_survey, m_composer->scene(), m_pageOptions, true);
                } else {
                    composePage(*m_page, *m_survey, m_composer->scene(), m_pageOptions, true,
                        m_comparison ? &*m_comparison : nullptr);
                }
                return QString();
            },
            [this] {
                // The map is drawn: the refined grid's 50 MB go before the page file is made.
                m_survey->FineGrid = FineCellGrid();
                if (m_keepPages)
                    return QString();
                if (m_posting)
                    return PrintPageFile::writeSheets(m_outputPath, m_options.format,
                        { PrintPageFile::pictureSheet(m_posting->picture()) }, PostingSheet::Dpi,
                        SheetFit::Orientation::Landscape);
                if (m_options.format == PageFileFormat::Png)
                    m_page->paintImages();
                return PrintPageFile::writeAndDrop(
                    m_page->picture(), m_outputPath, m_options.format, m_page->followingPages());
            },
        };
        for (const auto &step : steps) {
            if (BatchSignals::received() != 0)
                return QString();
            if (QString error = step(); !error.isEmpty())
                return error;
        }
        // The output has been renamed over the old one (or the pages kept are complete): the run
        // succeeded, whatever signal arrives from now on.
        m_outputWritten = true;
        return QString();
    }

    bool outputWritten() const { return m_outputWritten; }

    // What the booklet's summary says of the survey, as far as it was read.
    SurveyFacts facts() const
    {
        SurveyFacts facts = SurveyFacts::of(*m_survey, m_evaluationBlock);
        facts.file = QFileInfo(m_options.surveyPath).fileName();
        facts.opened = m_opened;
        return facts;
    }

    // The pages drawn, when kept: the map's page and those that follow it.
    std::unique_ptr<PagePicture> takePages() { return std::move(m_page); }

private:
    static QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

    QString load()
    {
        // A CSV grid becomes a survey data file in the work folder, opened as any other.
        if (m_options.csvGrid) {
            const QString converted
                = m_work.filePath(QFileInfo(m_surveyPath).completeBaseName() + QStringLiteral(".kvd"));
            if (QString error
                = GridConversion::convert(m_surveyPath, m_options.spacingCm, m_options.unit, converted);
                !error.isEmpty())
                return error;
            m_surveyPath = converted;
        }
        const SurveyOpening opened = openSurveyForMap(*m_survey, m_surveyPath, m_work);
        if (opened.step == SurveyOpening::Step::NotRead)
            return QStringLiteral("ファイルが正しく読めません。 %1 (%2)")
                .arg(shown(m_surveyPath), opened.reason);
        if (opened.step == SurveyOpening::Step::WorkFileNotWritten)
            return QStringLiteral("作業ファイルを書き込めません: %1").arg(opened.reason);
        if (const QString error = scaleProblem(); !error.isEmpty())
            return error;
        if (comparing())
            return loadOther();
        // The command line's evaluation over the stored one, which the page's method line names.
        m_survey->Evaluation = evaluationToDraw(m_options.evaluation, m_survey->Evaluation);
        useUnderlay();

        m_levelTexts = m_options.levels ? *m_options.levels : storedLevelTexts(*m_survey);
        // A survey without levels of its own (a converted grid stores the recommended ones) is
        // drawn with the recommended levels, as "推奨レベル" proposes them.
        if (std::all_of(
                m_levelTexts.begin(), m_levelTexts.end(), [](const QString &t) { return t.isEmpty(); }))
            m_levelTexts = recommendedLevelTexts(*m_survey);
        m_opened = true;
        if (m_levelTexts.isEmpty())
            return QStringLiteral("描画するレベルがありません。--levels で指定して下さい");
        startMap(notMeasuredCells(*m_survey));
        return QString();
    }

    bool comparing() const { return !m_options.comparePath.isEmpty(); }

    // --compare: the other survey, opened as this one into a work folder of its own, refused when
    // its grid is another; the differences that still allow a ratio are warning lines. The ratio
    // levels of the command line, else the default ones.
    QString loadOther()
    {
        const QString path = QFileInfo(m_options.comparePath).absoluteFilePath();
        const QFileInfo other(path);
        if (!other.exists())
            return QStringLiteral("比較する散乱線分布データが見つかりません: %1").arg(shown(path));
        if (!other.isFile())
            return QStringLiteral("比較する散乱線分布データが通常のファイルではありません: %1")
                .arg(shown(path));
        const QString folder = QStringLiteral("compare");
        if (!m_work.mkpath(folder))
            return QStringLiteral("作業フォルダを作成できません: %1").arg(shown(m_work.filePath(folder)));
        m_otherWork = QDir(m_work.filePath(folder));
        m_other = std::make_unique<SurveyRecord>();
        const SurveyOpening opened = openSurveyForMap(*m_other, path, m_otherWork);
        if (opened.step == SurveyOpening::Step::NotRead)
            return QStringLiteral("ファイルが正しく読めません。 %1 (%2)").arg(shown(path), opened.reason);
        if (opened.step == SurveyOpening::Step::WorkFileNotWritten)
            return QStringLiteral("作業ファイルを書き込めません: %1").arg(opened.reason);
        if (const QString refused = SurveyComparison::refusal(*m_survey, *m_other); !refused.isEmpty())
            return refused;
        for (const QString &difference : SurveyComparison::warnings(*m_survey, *m_other))
            printLine(QStringLiteral("警告: %1").arg(difference));
        m_levelTexts = m_options.levels ? *m_options.levels : SurveyComparison::defaultLevelTexts();
        m_opened = true;
        return QString();
    }

    // --compare: both surveys refined, the ratio put into this survey's grids, then the map
    // started as a ratio map.
    QString compare()
    {
        if (!comparing())
            return QString();
        m_comparison = SurveyComparison::ratioInto(*m_survey, *m_other,
            QFileInfo(m_options.surveyPath).fileName(), QFileInfo(m_options.comparePath).fileName());
        m_other.reset();
        startMap(m_comparison->mask);
        m_composer->setRatioMap(true);
        return QString();
    }

    // The command line's underlay over the stored one. A stored one that cannot be drawn is a
    // warning line and the map is drawn without it, as the map window does.
    void useUnderlay()
    {
        m_survey->Underlay = m_options.underlay.toDraw(m_survey->Underlay);
        if (!m_survey->Underlay)
            return;
        const QString problem = underlayProblem(*m_survey->Underlay);
        if (!problem.isEmpty())
            printLine(QStringLiteral("警告: %1 平面図なしで描きます").arg(problem));
    }

    // The page as the map window shows a survey opened from a file: the survey's font size, its
    // notes a quarter larger, the layout drawn with the options of the command line (never what
    // the window remembers).
    void startMap(const CellMask &notDrawn)
    {
        m_page->setSurveyFontSize(
            m_survey->CanvasFontSize.toDouble(), MapShowOptions::afterOpeningFile().pageCanvasFontScale);
        MapPageOptions pageOptions;
        pageOptions.plain = m_options.plain;
        pageOptions.labels = m_options.labels;
        pageOptions.points = m_options.points;
        pageOptions.continuous = !m_options.traced;
        m_page->setPlain(pageOptions.plain);
        m_pageOptions = pageOptions;
        // The composer only records the scene: the page is drawn from it once it is complete.
        m_composer.emplace(*m_survey, pageOptions);
        m_composer->setCellMask(notDrawn);
        m_composer->drawLayout();
    }

    // A survey data file whose mesh spacing is below what rounds to 1 cm would make a map without
    // its scale: refused, naming the line. A ".bnp" file has no spacing at all.
    QString scaleProblem() const
    {
        const SurveyValue &spacing = m_survey->MeshSpacingCm;
        if (QFileInfo(m_surveyPath).suffix().compare(QLatin1String("bnp"), Qt::CaseInsensitive) == 0
            || spacing.toDouble() >= SurveyLimits::SmallestScaledMeshSpacing)
            return QString();
        return QStringLiteral("%1 の %2 行目のメッシュ間隔「%3」では縮尺を描けません")
            .arg(shown(m_surveyPath))
            .arg(SurveyDataFile::MeshSpacingLine)
            .arg(spacing.toText());
    }

    // The engine's refinement in this process (the map window starts the engine program and
    // reads its result files; the grids come out the same), within the engine's time limit and
    // ended early by a signal. Then curves or bands chosen.
    QString refine()
    {
        if (QString error = refine(*m_survey, m_work); !error.isEmpty() || !m_other)
            return error;
        // The other survey of a comparison through the same refinement.
        return refine(*m_other, m_otherWork);
    }

    QString refine(SurveyRecord &survey, const QDir &work)
    {
        const double limit = engineTimeLimitSeconds();
        const qint64 limitMilliseconds = std::max<qint64>(1, qint64(limit * 1000));
        QElapsedTimer refining;
        refining.start();
        bool late = false;
        const InProcessRefinement::Outcome outcome = InProcessRefinement::refineInto(
            survey, work.filePath(WorkFiles::EngineInput),
            [&] {
                late = refining.elapsed() >= limitMilliseconds;
                return !late && BatchSignals::received() == 0;
            },
            m_options.method);
        switch (outcome.step) {
        case InProcessRefinement::Outcome::Step::Refined:
            break;
        case InProcessRefinement::Outcome::Step::Stopped:
            if (late)
                return QStringLiteral("補間計算が %1 秒以内に終わらないため中止しました").arg(limit);
            return QString(); // a signal, which run() reports
        case InProcessRefinement::Outcome::Step::Failed:
            return QStringLiteral("補間計算に失敗しました: %1").arg(outcome.problem);
        }
        return QString();
    }

    // --grid-out and --cross-check, each written whole or not at all; the grid of a comparison is
    // the ratio's, masked where either survey was not measured.
    QString writeTables()
    {
        const double spacing = m_survey->MeshSpacingCm.toDouble();
        const ValueGrid measured = CrossCheck::measuredValues(*m_survey);
        const auto write = [](const QString &path, const QByteArray &bytes, const QString &what) {
            const SafeWriteOutcome written = writeFileSafely(QFileInfo(path).absoluteFilePath(), bytes);
            return written
                ? QString()
                : QStringLiteral("%1を書き込めません: %2 (%3)").arg(what, shown(path), written.reason);
        };
        if (!m_options.gridOutPath.isEmpty()) {
            const QByteArray grid = RefinedGridCsv::write(doseValueView(std::as_const(*m_survey)), measured,
                spacing, m_comparison ? m_comparison->mask : CellMask::of(m_survey->Measured));
            if (QString error = write(m_options.gridOutPath, grid, QStringLiteral("補間格子"));
                !error.isEmpty())
                return error;
        }
        if (!m_options.crossCheckPath.isEmpty()) {
            const QByteArray table = CrossCheck::of(measured, m_options.method).csv(spacing);
            if (QString error = write(m_options.crossCheckPath, table, QStringLiteral("交差検証の表"));
                !error.isEmpty())
                return error;
        }
        return QString();
    }

    // The levels in order, as "全描画" draws them: a level outside the measured range is left
    // out with a warning line and the others are drawn; only a map without any drawable level
    // fails. The levels drawn are kept for the repair.
    QString drawLevels()
    {
        int drawable = 0;
        // A ratio map is drawn as bands.
        const bool fill = m_options.fill || comparing();
        for (int k = 1; k <= SurveyRecord::LevelCount; ++k) {
            const LevelDrawOutcome outcome = m_composer->addLevel(
                k, m_levelTexts.value(k - 1), fill ? MapDisplayStyle::Fill : MapDisplayStyle::Curves);
            const QString level
                = QStringLiteral("警告: レベル %1 (%2)").arg(k).arg(shownNumber(outcome.value));
            const MeasuredRange &range = outcome.range;
            switch (outcome.status) {
            case LevelDrawStatus::Empty:
                break;
            case LevelDrawStatus::OutOfRange:
                // A ratio level beyond the ratios found bounds no band: the band of the level
                // below it, or the band below the lowest, reaches on.
                if (comparing())
                    break;
                printLine(level
                    + QStringLiteral(" は測定値の範囲 (最小値 %1, 最大値 %2) の外にあるため描きません")
                          .arg(shownNumber(range.min), shownNumber(range.max)));
                break;
            case LevelDrawStatus::OutOfOrder:
                printLine(level
                    + QStringLiteral(" は塗りつぶしで前のレベル (%1) より小さくないため描きません")
                          .arg(shownNumber(outcome.previousValue)));
                break;
            case LevelDrawStatus::CurveIncomplete:
                // What was traced stays drawn, as on screen.
                printLine(level + QStringLiteral(" の等線量曲線は最後までたどれませんでした"));
                ++drawable;
                m_drawn.push_back(*m_composer->lastDrawn());
                break;
            case LevelDrawStatus::Drawn:
                ++drawable;
                m_drawn.push_back(*m_composer->lastDrawn());
                break;
            }
        }
        if (comparing()) {
            m_composer->drawRatioFloor();
            return QString();
        }
        if (drawable == 0) {
            const MeasuredRange range = m_composer->measuredRange();
            return QStringLiteral("描画できるレベルがありません (最小値 %1, 最大値 %2)")
                .arg(shownNumber(range.min), shownNumber(range.max));
        }
        return QString();
    }

    // The evaluation above the levels; a line outside the measured range, or a workload that
    // does not fit the survey's unit, is a warning line.
    void drawEvaluation()
    {
        EvaluationDrawn drawn = m_composer->drawEvaluation(true);
        m_evaluationBlock = drawn.block;
        if (!m_survey->Evaluation)
            return;
        if (!drawn.problem.isEmpty())
            printLine(QStringLiteral("警告: 線量評価を描けません: %1").arg(drawn.problem));
        for (const BoundaryTrace &trace : drawn.outside)
            printLine(QStringLiteral("警告: %1").arg(outsideRangeReport(trace, m_survey->DoseUnit)));
    }

    const BatchOptions &m_options;
    bool m_keepPages;
    // The survey of this run, apart from the windows' shared record.
    std::unique_ptr<SurveyRecord> m_survey;
    std::unique_ptr<PagePicture> m_page;
    // --posting: the sheet to post at the room, drawn instead of the page.
    std::unique_ptr<PostingSheet> m_posting;
    MapPageOptions m_pageOptions;
    std::optional<MapComposer> m_composer;
    QStringList m_levelTexts; // level k's text at k − 1, as in the map window's level boxes
    std::vector<LevelStroke> m_drawn;
    QString m_surveyPath;
    QString m_outputPath;
    QDir m_work;
    bool m_opened = false;
    std::optional<EvaluationBlock> m_evaluationBlock;
    // --compare: the other survey until the ratio is taken, its work folder, and the comparison
    // the page draws.
    std::unique_ptr<SurveyRecord> m_other;
    QDir m_otherWork;
    std::optional<SurveyComparison::Comparison> m_comparison;
    bool m_outputWritten = false;
};

} // namespace

bool BatchRender::requested(int argc, char **argv)
{
    return BatchOptions::requested(argumentsOf(argc, argv));
}

int BatchRender::run(int argc, char **argv)
{
    QString error;
    // Names in bytes that are no text here are opened through links made by their bytes.
    const ArgumentPaths paths(argc, argv);
    const std::optional<BatchOptions> options = BatchOptions::parse(paths.arguments(), error);
    if (!options) {
        printLine(BatchOptions::mistake(error));
        return ExitUsage;
    }
    if (options->convert) {
        error = GridConversion::convert(options->surveyPath, options->spacingCm, options->unit,
            QFileInfo(options->outputPath).absoluteFilePath());
        if (!error.isEmpty()) {
            printLine(error);
            return ExitRenderFailed;
        }
        return 0;
    }
    // No window is ever shown: the offscreen platform works without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BatchSignals::install();
    qInstallMessageHandler(keepOnlyCriticalQtMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvo"));
    QApplication::setFont(makeFont(QStringLiteral("メイリオ"), 9));

    // An underlay of the command line that cannot be read is a mistake of the command line.
    if (const auto &underlay = options->underlay.given()) {
        if (const QString problem = underlayProblem(*underlay); !problem.isEmpty()) {
            printLine(BatchOptions::mistake(QStringLiteral("--underlay: %1").arg(problem)));
            return ExitUsage;
        }
    }

    if (options->booklet())
        return BatchBooklet::run(*options);

    // The renderer's temporary folder is gone when render() returns.
    Renderer renderer(*options);
    error = renderer.render();
    if (renderer.outputWritten())
        return 0;
    if (const int signal = BatchSignals::received(); signal != 0)
        return BatchRender::interrupted(signal);
    if (!error.isEmpty()) {
        printLine(error);
        return ExitRenderFailed;
    }
    return 0;
}

BatchRender::Rendered BatchRender::renderSurvey(const BatchOptions &options, bool keepPages)
{
    Rendered rendered;
    Renderer renderer(options, keepPages);
    rendered.error = renderer.render();
    // Every step done: the file written, or the pages complete.
    const bool done = renderer.outputWritten();
    rendered.written = done && !keepPages;
    rendered.facts = renderer.facts();
    if (done && keepPages)
        rendered.pages = renderer.takePages();
    return rendered;
}

int BatchRender::interrupted(int signal)
{
    printLine(QStringLiteral("中断されました (シグナル %1)").arg(signal));
    return ExitSignalBase + signal;
}
