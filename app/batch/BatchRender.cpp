#include "batch/BatchRender.h"

#include "batch/BatchDialogService.h"
#include "batch/BatchOptions.h"
#include "ui/Fonts.h"
#include "ui/PrintPageFile.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/input/Form1.h"
#include "windows/map/EngineProgram.h"
#include "windows/map/Form10.h"
#include "windows/map/Form5.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ExitRenderFailed = 1;
constexpr int ExitUsage = 2;

// The one warning of the level buttons that means the level cannot be drawn at all.
const QString OutOfRangeWarning = QStringLiteral("線量(率)が 最大値-最小値 の範囲から逸脱しています");

void printLine(const QString &text)
{
    const QByteArray line = (QStringLiteral("kelvo: ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

// Qt's own diagnostics (fonts, the offscreen platform) would bury the one line that matters.
void keepOnlyCriticalQtMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(text);
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Makes `folder` the current directory for the lifetime of the object.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString &folder)
        : m_previous(QDir::currentPath())
        , m_entered(QDir::setCurrent(folder))
    {
    }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

class Renderer {
public:
    explicit Renderer(const BatchOptions &options)
        : m_options(options)
        , m_surveyPath(QFileInfo(options.surveyPath).absoluteFilePath())
        , m_outputPath(QFileInfo(options.outputPath).absoluteFilePath())
    {
    }

    // Empty on success, else the one line to report.
    QString render()
    {
        if (!QFileInfo(m_surveyPath).isFile())
            return QStringLiteral("散乱線分布データが見つかりません: %1").arg(shown(m_surveyPath));
        if (!QFileInfo(m_outputPath).absoluteDir().exists())
            return QStringLiteral("出力先のフォルダがありません: %1")
                .arg(shown(QFileInfo(m_outputPath).absolutePath()));

        // The engine's work files go to a private folder, so that the user's are never touched.
        QTemporaryDir work;
        if (!work.isValid())
            return QStringLiteral("作業フォルダを作成できません: %1").arg(work.errorString());
        CurrentDirectory inWork(work.path());
        if (!inWork.entered())
            return QStringLiteral("作業フォルダに移れません: %1").arg(shown(work.path()));

        m_dialogs = &BatchDialogService::install();
        // The windows exist before a file is opened, as the start window creates them at
        // program start (the map window's load handler resets the levels).
        Form1::instance();
        Form5::instance();
        Form10::instance();
        QString error = load();
        if (error.isEmpty())
            error = runEngine(work.path());
        if (error.isEmpty())
            error = loadResults();
        if (error.isEmpty())
            error = drawLevels();
        if (error.isEmpty() && m_options.repair)
            Form5::instance().Command21_Click();
        if (error.isEmpty())
            error = PrintPageFile::write(*Form10::instance().Picture1, m_outputPath, m_options.format);
        return error;
    }

private:
    static QString shown(const QString &path) { return QDir::toNativeSeparators(path); }

    QString load()
    {
        const FileResult loaded = OpenSavedSurvey(m_surveyPath);
        m_dialogs->takeWarnings();
        if (!loaded)
            return QStringLiteral("ファイルが正しく読めません。 %1 (%2)")
                .arg(shown(m_surveyPath), loaded.error);

        Form5 &map = Form5::instance();
        if (m_options.levels) {
            for (int k = 1; k <= Form5::LevelCount; ++k)
                map.levelBox(k)->setText(
                    k <= m_options.levels->size() ? m_options.levels->at(k - 1) : QString());
        }
        bool anyLevel = false;
        for (int k = 1; k <= Form5::LevelCount; ++k)
            anyLevel = anyLevel || !map.levelBox(k)->text().isEmpty();
        if (!anyLevel)
            return QStringLiteral("描画するレベルがありません。--levels で指定して下さい");
        return QString();
    }

    // The engine from kelvo's folder, in the work folder, waited for (the window starts it and
    // lets the user press "処理結果読込" later; here nobody is there to wait).
    static QString runEngine(const QString &workFolder)
    {
        QProcess engine;
        engine.setProgram(EngineProgram::path());
        engine.setWorkingDirectory(workFolder);
        engine.start();
        if (!engine.waitForStarted())
            return QStringLiteral("補間計算プログラムを起動できません: %1").arg(shown(EngineProgram::path()));
        engine.waitForFinished(-1);
        if (engine.exitStatus() != QProcess::NormalExit || engine.exitCode() != 0) {
            const QStringList lines = QString::fromLocal8Bit(engine.readAllStandardError())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const QString reason = lines.isEmpty() ? QStringLiteral("終了コード %1").arg(engine.exitCode())
                                                   : lines.last().trimmed();
            return QStringLiteral("補間計算に失敗しました: %1").arg(reason);
        }
        return QString();
    }

    QString loadResults()
    {
        Form5 &map = Form5::instance();
        map.Command14_Click();
        const std::vector<QString> warnings = m_dialogs->takeWarnings();
        if (!warnings.empty())
            return QStringLiteral("補間計算の結果を読み込めません: %1").arg(warnings.front());
        if (m_options.fill)
            map.Option2->click();
        return QString();
    }

    // The level buttons in order, as "全描画" presses them, so that each level is checked
    // against the measured range and drawn in its colour.
    QString drawLevels()
    {
        Form5 &map = Form5::instance();
        for (int k = 1; k <= Form5::LevelCount; ++k) {
            const QString text = map.levelBox(k)->text();
            map.levelButton(k)->click();
            for (const QString &warning : m_dialogs->takeWarnings()) {
                const QString line = QStringLiteral("レベル %1 (%2): %3").arg(k).arg(text, warning);
                if (warning == OutOfRangeWarning)
                    return QStringLiteral("%1 (最小値 %2, 最大値 %3)")
                        .arg(line, map.Label38->text(), map.Label37->text());
                // A curve that cannot be traced to its end stays partly drawn, as on screen.
                printLine(QStringLiteral("警告: ") + line);
            }
        }
        return QString();
    }

    const BatchOptions &m_options;
    QString m_surveyPath;
    QString m_outputPath;
    BatchDialogService *m_dialogs = nullptr;
};

} // namespace

bool BatchRender::requested(int argc, char **argv)
{
    return BatchOptions::requested(argumentsOf(argc, argv));
}

int BatchRender::run(int argc, char **argv)
{
    QString error;
    const std::optional<BatchOptions> options = BatchOptions::parse(argumentsOf(argc, argv), error);
    if (!options) {
        printLine(error + QStringLiteral("  ") + BatchOptions::usage());
        return ExitUsage;
    }
    // No window is ever shown: the offscreen platform works without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalQtMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvo"));
    QApplication::setFont(makeFont(QStringLiteral("メイリオ"), 9));

    error = Renderer(*options).render();
    if (!error.isEmpty()) {
        printLine(error);
        return ExitRenderFailed;
    }
    return 0;
}
