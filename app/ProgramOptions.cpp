#include "ProgramOptions.h"

#include "batch/BatchOptions.h"

#include <QFileInfo>

namespace {

const QString DesktopOption = QStringLiteral("--desktop");
const QString ChooseFolderOption = QStringLiteral("--choose-folder");
const QString VersionOption = QStringLiteral("--version");
const QString HelpOption = QStringLiteral("--help");

} // namespace

QString ProgramOptions::version()
{
    return QStringLiteral("kelvo " KELVO_VERSION);
}

QString ProgramOptions::help()
{
    return version() + QStringLiteral(": X線診療室内 散乱線分布図作成\n")
        + QStringLiteral("使い方: kelvo [--desktop] [--choose-folder] [SURVEY.kvd|SURVEY.bnp]\n")
        + BatchOptions::usage() + QStringLiteral("\n       kelvo --version | --help\n\n")
        + QStringLiteral(
            "  SURVEY.kvd|SURVEY.bnp  保存した散乱線分布データを開いて散乱線分布図を表示します\n"
            "  --desktop              作業フォルダ (初回に選択、既定はドキュメントの kelvo) で作業します\n"
            "                         (指定しなければ現在のフォルダで作業します)\n"
            "  --choose-folder        作業フォルダを選び直します (--desktop を含みます)\n"
            "  --render ...           画面を表示せずに散乱線分布図を PNG / PDF / SVG に書き出します\n"
            "  --workload H|N         線量評価: 週あたりの照射時間 (時間) または照射回数 (回) "
            "から境界線と評価表を求めます\n"
            "  --version              版数を表示します\n"
            "  --help                 この説明を表示します\n");
}

QString ProgramOptions::information(const QStringList &arguments)
{
    if (arguments.contains(HelpOption) || arguments.contains(QStringLiteral("-h")))
        return help();
    if (arguments.contains(VersionOption))
        return version() + QLatin1Char('\n');
    return QString();
}

std::optional<ProgramOptions> ProgramOptions::parse(const QStringList &arguments, QString &error)
{
    ProgramOptions options;
    for (const QString &argument : arguments) {
        if (argument == DesktopOption) {
            options.desktop = true;
        } else if (argument == ChooseFolderOption) {
            options.desktop = true;
            options.chooseFolder = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("不明な引数です: %1").arg(argument);
            return std::nullopt;
        } else if (!options.surveyPath.isEmpty()) {
            error = QStringLiteral("開けるファイルは一つだけです: %1").arg(argument);
            return std::nullopt;
        } else {
            options.surveyPath = QFileInfo(argument).absoluteFilePath();
        }
    }
    return options;
}
