/*
 * Reads the command line of the program with its windows. information() looks for --help, -h or
 * --version anywhere among the arguments and returns the text to print. parse() turns the rest
 * into a ProgramOptions. help() builds its text from version() and from the batch mode's usage and
 * help, so the batch forms appear in the same usage listing. parse() takes no option values: each
 * argument is one of the two flags, an unknown word starting with a dash, or the one survey path.
 */
#include "ProgramOptions.h"

#include "batch/BatchOptions.h"

#include <QFileInfo>

namespace {

const QString DesktopOption = QStringLiteral("--desktop");
const QString ChooseFolderOption = QStringLiteral("--choose-folder");
const QString VersionOption = QStringLiteral("--version");
const QString HelpOption = QStringLiteral("--help");

} // namespace

QString ProgramOptions::versionNumber()
{
    return QStringLiteral(KELVO_VERSION);
}

QString ProgramOptions::version()
{
    // The compiler joins "kelvo " and KELVO_VERSION into one literal, so the name and the version
    // are separated by exactly one space.
    return QStringLiteral("kelvo " KELVO_VERSION);
}

QString ProgramOptions::help()
{
    return version() + QStringLiteral(": X線診療室内 散乱線分布図作成\n\n使い方:\n")
        + QStringLiteral("  kelvo [--desktop] [--choose-folder] [SURVEY.kvd|SURVEY.bnp]\n")
        + BatchOptions::usage() + QStringLiteral("  kelvo --version | --help\n\n")
        + QStringLiteral("画面を表示して作業する:\n"
                         "  SURVEY.kvd|SURVEY.bnp  散乱線分布データを開いて散乱線分布図を表示します\n"
                         "  --desktop              作業フォルダで作業します (初回に選択、既定は\n"
                         "                         ドキュメントの kelvo; 指定しなければ現在のフォルダ)\n"
                         "  --choose-folder        作業フォルダを選び直します (--desktop を含みます)\n\n")
        + BatchOptions::help()
        + QStringLiteral(
            "\n"
            "その他:\n"
            "  --version              版数を表示します\n"
            "  --help, -h             この説明を表示します\n\n"
            "終了ステータス:\n"
            "  0                      正常に終了しました\n"
            "  1                      失敗しました (ファイルを開けない・書き出せない、\n"
            "                         作業フォルダが別の kelvo に使用されている、複数の\n"
            "                         データのどれかを描けない、など)\n"
            "  2                      コマンドラインの誤りです\n"
            "  128+N                  --render がシグナル N (Ctrl-C など) で中断されました\n\n"
            "環境変数:\n"
            "  KELVO_ENGINE_TIME_LIMIT  --render の補間計算の制限時間 (データごとに秒、既定 120)\n\n"
            "詳しくは man kelvo を参照して下さい。\n");
}

QString ProgramOptions::information(const QStringList &arguments)
{
    // Help is checked before version, so a list holding both gives only the help; contains()
    // searches the whole list, so position does not matter.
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
            // --choose-folder sets desktop as well, so it works alone as well as beside --desktop.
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
