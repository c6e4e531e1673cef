// The map window, steps ① and ②: starting the engine and loading its results.
#include "windows/map/Form5.h"

#include "model/EngineProgram.h"
#include "model/RefinedGrids.h"
#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "ui/Events.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

void Form5::Command13_Click()
{
    // Owned by the window and not waited for: the window stays usable while the engine runs, and
    // a failed run is reported when it ends.
    auto *engine = new QProcess(this);
    // Recorded before the start so that loadResults() stamps the survey with this run's method,
    // even if "形状保存補間" is changed while the engine runs.
    m_startedMethod = chosenMethod();
    if (!EngineProgram::start(*engine, m_startedMethod)) {
        // No finished handler is connected yet, so a process that never started is deleted here.
        delete engine;
        Dialogs().message(QStringLiteral("補間計算プログラムを起動できませんでした。\n%1")
                              .arg(QDir::toNativeSeparators(EngineProgram::path())),
            MessageStyle::Warning);
        return;
    }
    // deleteLater rather than delete, since the process is still emitting finished when this runs.
    connect(engine, &QProcess::finished, this, [this, engine] {
        engineFinished(*engine);
        engine->deleteLater();
    });
    // Step ② opens as soon as the engine starts; loading before it ends gives NotFinished.
    Command14->setEnabled(true);
    Command14->setFocus();
}

void Form5::engineFinished(QProcess &engine)
{
    const QString reason = EngineProgram::failureReason(engine);
    // An empty reason means the run succeeded, and nothing is shown.
    if (!reason.isEmpty())
        Dialogs().message(QStringLiteral("補間計算に失敗しました。\n%1").arg(reason), MessageStyle::Warning);
}

ResultLoad Form5::loadResults()
{
    const RefinedGrids::Read read = RefinedGrids::loadInto(Survey(), processPendingEvents);
    // Kept on every outcome, so a Broken load can name its file and line.
    m_resultProblem = read.problem;
    if (read.outcome != ResultLoad::Loaded)
        return read.outcome;
    // Only after a complete load: a failed load leaves the survey's method as it was.
    Survey().RefinedBy = m_startedMethod;
    for (int k = 1; k <= LevelCount; ++k)
        levelButton(k)->setEnabled(true);
    Command12->setEnabled(true);
    enableRepairCommand(true);
    // Loading always returns to isodose curves, whatever was chosen before.
    chooseDisplayStyle(MapDisplayStyle::Curves);
    return ResultLoad::Loaded;
}

void Form5::Command14_Click()
{
    switch (loadResults()) {
    case ResultLoad::NotFinished:
        Dialogs().message(QStringLiteral(" まだ補間計算が終わっていません "), MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Mismatch:
        Dialogs().message(QStringLiteral(" 処理結果の点数が測定点の数と一致しません。読み込みませんでした "),
            MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Broken:
        Dialogs().message(
            QStringLiteral(" 処理結果が正しくありません。読み込みませんでした \n%1").arg(m_resultProblem),
            MessageStyle::Warning);
        Command16->setFocus();
        return;
    case ResultLoad::Loaded:
        // Drawn again because the boundary lines and point figures appear only once results are
        // loaded.
        drawEvaluation();
        Dialogs().message(QStringLiteral(" ***  処理結果を読み込みました  *** "), MessageStyle::Ok);
        Text15->setFocus();
        return;
    }
}
