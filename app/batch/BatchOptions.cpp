/*
 * Reads the batch mode's command line into BatchOptions. requested() tells whether any batch
 * option is present at all. parse() walks the arguments once, taking each value either after "="
 * or from the next argument, and collects evaluation and underlay options on the side. Afterwards
 * it runs a series of cross-checks, each giving its first problem as one line, so their order
 * decides which error is shown. A conversion returns before the output checks. forSurvey() derives
 * the options of one survey in a booklet.
 */
#include "batch/BatchOptions.h"

#include "model/SurveyLimits.h"

#include <QFileInfo>

#include <algorithm>
#include <set>
#include <utility>

namespace {

const QString RenderOption = QStringLiteral("--render");
const QString LevelsOption = QStringLiteral("--levels");
const QString FillOption = QStringLiteral("--fill");
const QString RepairOption = QStringLiteral("--repair");
const QString OutOption = QStringLiteral("--out");
const QString OutDirOption = QStringLiteral("--out-dir");
const QString FormatOption = QStringLiteral("--format");
const QString ConvertOption = QStringLiteral("--convert");
const QString SpacingOption = QStringLiteral("--spacing");
const QString UnitOption = QStringLiteral("--unit");
const QString PlainOption = QStringLiteral("--plain");
const QString LabelsOption = QStringLiteral("--labels");
const QString PointsOption = QStringLiteral("--points");
const QString ContinuousOption = QStringLiteral("--continuous");
const QString TracedOption = QStringLiteral("--traced");
const QString PostingOption = QStringLiteral("--posting");
const QString MethodOption = QStringLiteral("--method");
const QString GridOutOption = QStringLiteral("--grid-out");
const QString CrossCheckOption = QStringLiteral("--cross-check");
const QString CompareOption = QStringLiteral("--compare");

constexpr int MaxLevels = 11;

bool isBatchOption(const QString &argument)
{
    // An argument is a batch option when it equals one of these names or starts with one followed
    // by "=", so "--out=map.png" counts; evaluation and underlay options are judged by the part
    // before "=".
    for (const QString &option : { RenderOption, LevelsOption, FillOption, RepairOption, PlainOption,
             LabelsOption, PointsOption, ContinuousOption, TracedOption, PostingOption, OutOption,
             OutDirOption, FormatOption, ConvertOption, SpacingOption, UnitOption, MethodOption,
             GridOutOption, CrossCheckOption, CompareOption })
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            return true;
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    return BatchEvaluation::isOption(name) || BatchUnderlay::isOption(name);
}

// "V1,V2,...": at most eleven entries, each empty or a positive number.
std::optional<QStringList> parseLevels(const QString &text, QString &error)
{
    // split() keeps empty entries and they count towards the eleven: "1,,2" is three entries, the
    // middle one kept empty; the levels are returned as trimmed texts, not as numbers.
    QStringList levels = text.split(QLatin1Char(','));
    if (levels.size() > MaxLevels) {
        error = QStringLiteral("--levels に指定できるレベルは %1 個までです").arg(MaxLevels);
        return std::nullopt;
    }
    bool any = false;
    for (QString &level : levels) {
        level = level.trimmed();
        if (level.isEmpty())
            continue;
        bool isNumber = false;
        const double value = level.toDouble(&isNumber);
        if (!isNumber || !(value > 0)) {
            error = QStringLiteral("--levels の値「%1」は正の数ではありません").arg(level);
            return std::nullopt;
        }
        any = true;
    }
    // At least one entry must hold a number; ",," alone is refused.
    if (!any) {
        error = QStringLiteral("--levels にレベルの値がありません");
        return std::nullopt;
    }
    return levels;
}

// --spacing: the mesh spacing in cm that the survey file's three digits hold (from 0.5, which
// rounds to 1).
bool parseGridOption(const QString &name, const QString &value, BatchOptions &options, QString &error)
{
    bool isNumber = false;
    const double spacing = value.trimmed().toDouble(&isNumber);
    constexpr double Largest = 999; // three digits, the survey file's picture
    const double smallest = SurveyLimits::SmallestScaledMeshSpacing;
    // The negated range test also turns away NaN, so "abc" and 1000 both fail.
    if (!isNumber || !(spacing >= smallest && spacing <= Largest)) {
        error = QStringLiteral("%1 の値「%2」がメッシュ間隔 (cm) の範囲 %3～%4 にありません")
                    .arg(name, value)
                    .arg(smallest)
                    .arg(Largest);
        return false;
    }
    options.spacingCm = spacing;
    return true;
}

bool isCsv(const QString &path)
{
    // Judged by the extension alone, in any letter case, so "GRID.CSV" counts.
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

// --method spline|monotone.
bool parseMethod(const QString &value, BatchOptions &options, QString &error)
{
    if (value == QLatin1String("spline"))
        options.method = engine::InterpolationMethod::Spline;
    else if (value == QLatin1String("monotone"))
        options.method = engine::InterpolationMethod::Monotone;
    else {
        error = QStringLiteral("--method の値「%1」は spline か monotone にして下さい").arg(value);
        return false;
    }
    return true;
}

bool given(const QStringList &arguments, const QString &option)
{
    // An option counts as given in either form, "--grid-out x.csv" or "--grid-out=x.csv".
    for (const QString &argument : arguments)
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            return true;
    return false;
}

// --grid-out and --cross-check: a CSV file each, for a single survey drawn (a booklet's surveys
// would all write to the one file).
bool checkTableOptions(const QStringList &arguments, const BatchOptions &options, QString &error)
{
    const std::pair<QString, QString> tables[]
        = { { GridOutOption, options.gridOutPath }, { CrossCheckOption, options.crossCheckPath } };
    for (const auto &[option, path] : tables) {
        if (!given(arguments, option))
            continue;
        if (!isCsv(path)) {
            error = QStringLiteral("%1 の出力ファイルの拡張子は .csv にして下さい: %2").arg(option, path);
            return false;
        }
        if (options.booklet()) {
            error = QStringLiteral("%1 は一つのデータと --out で指定して下さい").arg(option);
            return false;
        }
    }
    return true;
}

// A CSV grid needs its spacing; a survey has its own spacing and unit; a conversion draws nothing.
bool checkGridOptions(const QStringList &arguments, const BatchOptions &options, QString &error)
{
    const bool gridOptions = given(arguments, SpacingOption) || given(arguments, UnitOption);
    // The checks run in this order, so converting a file that is not CSV is reported before any
    // problem with --spacing.
    if (options.convert && !options.csvGrid) {
        error = QStringLiteral("--convert には CSV ファイル (.csv) を指定して下さい");
        return false;
    }
    const bool anyCsv = std::any_of(options.surveyPaths.begin(), options.surveyPaths.end(), isCsv);
    // Any CSV among the surveys needs --spacing, and one spacing serves them all; --spacing or
    // --unit without any CSV is refused.
    if (anyCsv && !given(arguments, SpacingOption)) {
        error = QStringLiteral("CSV ファイルには --spacing でメッシュ間隔 (cm) を指定して下さい");
        return false;
    }
    if (!anyCsv && gridOptions) {
        error = QStringLiteral("--spacing と --unit は CSV ファイルにだけ指定できます");
        return false;
    }
    // A conversion refuses each listed option, every evaluation option among them, and needs an
    // --out ending in .kvd in any letter case.
    if (options.convert) {
        for (const QString &option :
            QStringList { LevelsOption, FillOption, RepairOption, MethodOption, GridOutOption,
                CrossCheckOption, CompareOption, BatchEvaluation::workloadOption() }
                + BatchEvaluation::companionOptions()) {
            if (given(arguments, option)) {
                error = QStringLiteral("--convert に %1 は指定できません").arg(option);
                return false;
            }
        }
        if (!options.outputPath.endsWith(QLatin1String(".kvd"), Qt::CaseInsensitive)) {
            error = QStringLiteral("--out で出力ファイル (.kvd) を指定して下さい");
            return false;
        }
    }
    return true;
}

// --weeks, --gy-to-sv and --boundaries refine --workload; each option once.
bool checkEvaluationOptions(const QStringList &arguments, const BatchOptions &options, QString &error)
{
    QStringList seen;
    for (const QString &argument : arguments) {
        // Names are compared without their "=value", so "--weeks 13" together with "--weeks=13"
        // counts as given twice.
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (!BatchEvaluation::isOption(name))
            continue;
        if (seen.contains(name)) {
            error = QStringLiteral("%1 が二回指定されています").arg(name);
            return false;
        }
        seen << name;
    }
    // A conversion is let through here so that checkGridOptions can report the evaluation option
    // as not allowed with --convert.
    if (!options.evaluation && !seen.isEmpty() && !options.convert) {
        error = QStringLiteral("%1 は %2 と一緒に指定して下さい")
                    .arg(seen.first(), BatchEvaluation::workloadOption());
        return false;
    }
    return true;
}

// A comparison draws one ratio map of one survey against a saved survey, without an evaluation
// (a ratio has none) and not as the sheet to post.
bool checkCompareOptions(const BatchOptions &options, QString &error)
{
    if (options.comparePath.isEmpty())
        return true;
    // Only the first condition that holds sets the error: --compare with both --posting and
    // --workload reports --posting.
    if (isCsv(options.comparePath))
        error = QStringLiteral("--compare には散乱線分布データ (.kvd / .bnp) を指定して下さい");
    else if (options.booklet())
        error = QStringLiteral("--compare は一つのデータと --out で指定して下さい");
    else if (options.posting)
        error = QStringLiteral("--compare と --posting は一緒に指定できません");
    else if (!options.crossCheckPath.isEmpty())
        error = QStringLiteral("--compare と --cross-check は一緒に指定できません");
    else if (options.evaluation)
        error
            = QStringLiteral("--compare と %1 は一緒に指定できません").arg(BatchEvaluation::workloadOption());
    return error.isEmpty();
}

} // namespace

bool BatchOptions::requested(const QStringList &arguments)
{
    // A single batch option anywhere is enough; whether the whole command line makes sense is left
    // to parse().
    for (const QString &argument : arguments)
        if (isBatchOption(argument))
            return true;
    return false;
}

QString BatchOptions::usage()
{
    return QStringLiteral(
        "  kelvo --render SURVEY.kvd|SURVEY.bnp [OPTION...] --out MAP.png|MAP.pdf|MAP.svg\n"
        "  kelvo --render GRID.csv --spacing CM [--unit UNIT] [OPTION...]\n"
        "        --out MAP.png|MAP.pdf|MAP.svg\n"
        "  kelvo --render SURVEY.kvd [OPTION...] --posting --out SHEET.png|SHEET.pdf|SHEET.svg\n"
        "  kelvo --render SURVEY.kvd --compare OTHER.kvd [OPTION...] --out RATIO.png|RATIO.pdf|RATIO.svg\n"
        "  kelvo --render SURVEY... [OPTION...] --out BOOK.pdf|SUMMARY.png|SUMMARY.svg\n"
        "  kelvo --render SURVEY... [OPTION...] --out-dir DIR [--format pdf|png|svg]\n"
        "  kelvo --convert GRID.csv --spacing CM [--unit UNIT] --out SURVEY.kvd\n");
}

QString BatchOptions::help()
{
    return QStringLiteral("画面を表示せずに散乱線分布図を書き出す (--render) / CSV を変換する (--convert):\n"
                          "  --render FILE          FILE (.kvd / .bnp / .csv) の散乱線分布図を書き出します\n"
                          "  --convert GRID.csv     CSV の格子を散乱線分布データ (.kvd) に変換します\n"
                          "  --out FILE             出力ファイル: .png (300 dpi), .pdf, .svg\n"
                          "                         (--convert では .kvd)。複数のデータでは .pdf が\n"
                          "                         一覧表と全ページの冊子、.png / .svg は一覧表で、\n"
                          "                         各データは同じフォルダの「データ名.png / .svg」\n"
                          "  --out-dir DIR          各データを DIR の「データ名.pdf」などに書き出します\n"
                          "                         (複数のデータでは一覧表を「一覧.pdf」などに)\n"
                          "  --format FORMAT        --out-dir の形式: pdf (既定), png, svg\n"
                          "  --levels V1,V2,...     描画するレベル (11 個まで、空欄は飛ばします)。省略時は\n"
                          "                         ファイルのレベル、ないときは正の測定値の範囲内の\n"
                          "                         1, 2, 5 の各桁 (大きい方から 8 個まで)\n"
                          "  --fill                 等線量曲線の代わりに塗り分けます\n"
                          "  --repair               --traced で描いた各レベルの曲線の途切れを補修します\n"
                          "  --plain                地図だけを書き出します (表題欄・凡例・スケールなし)\n"
                          "  --posting              散乱線分布図の代わりに掲示用の用紙 (A4 横) を書き出し\n"
                          "                         ます: 室名、地図、凡例、最大値とその位置、評価点、\n"
                          "                         測定日と次回測定予定日\n"
                          "  --compare OTHER        FILE と同じ格子の OTHER (.kvd / .bnp) を比べ、比\n"
                          "                         (本測定 / 比較測定) の地図を書き出します。レベルの\n"
                          "                         既定は 5, 2, 1.25, 0.8, 0.5, 0.2, 0.1\n"
                          "  --labels               曲線に値を付けます (数値ラベル)\n"
                          "  --points               測定点に測定値を表示します (測定値表示)\n"
                          "  --traced               画面の「全描画」と同じ追跡で曲線を描きます\n"
                          "  --continuous           連続曲線で描きます (既定、補修は不要です)\n"
                          "  --spacing CM           CSV の格子のメッシュ間隔 (cm、999 以下)\n"
                          "  --unit UNIT            CSV の線量の単位 (省略時は μSv/h)\n"
                          "\n"
                          "補間 (--render、一つのデータ):\n"
                          "  --method METHOD        補間の方法: spline (対数スプライン補間、既定) または\n"
                          "                         monotone (形状保存補間: 隣り合う測定値の範囲を\n"
                          "                         超えません)\n"
                          "  --grid-out GRID.csv    補間格子 (メッシュ間隔の 1/10) を CSV に書き出します\n"
                          "  --cross-check T.csv    交差検証: 各測定点を除いて補間した予測値と測定値の比\n"
                          "                         の表を CSV に書き出します\n"
                          "平面図 (--render):\n"
                          "%1"
                          "\n"
                          "線量評価 (--render):\n"
                          "  --workload H|N         週あたりの照射時間 (時間、線量率の単位) または照射回数\n"
                          "                         (回、線量の単位) から境界線と評価表を求めます\n"
                          "  --weeks W              3 か月の週数 (既定 13)\n"
                          "  --gy-to-sv F           μGy から μSv への換算係数 (既定 1)\n"
                          "  --boundaries L1,...    境界線の限度 (既定 1.3mSv/3m,250uSv/3m,1mSv/w)\n"
                          "\n"
                          "複数のデータは並行して描かれ、進み具合を標準エラーに表示します。描けない\n"
                          "データがあっても他のデータは書き出し、終了ステータスは 1 になります。\n")
        .arg(BatchUnderlay::help());
}

BatchOptions BatchOptions::forSurvey(const QString &path) const
{
    // A copy of every option with the survey list cut to this path; csvGrid is worked out again
    // because the surveys of a booklet may mix CSV and survey files.
    BatchOptions options = *this;
    options.surveyPath = path;
    options.surveyPaths = QStringList { path };
    options.csvGrid = isCsv(path);
    return options;
}

QString BatchOptions::mistake(const QString &error)
{
    return QStringLiteral("%1 (使い方は kelvo --help で表示されます)").arg(error);
}

std::optional<BatchOptions> BatchOptions::parse(const QStringList &arguments, QString &error)
{
    BatchOptions options;
    bool levelsGiven = false;
    BatchEvaluation evaluation; // the evaluation options, in whatever order they come
    bool workloadGiven = false;
    std::optional<PageFileFormat> formatGiven;
    // True right after --render's value is taken, and stays true while words without a dash
    // follow.
    bool takingSurveys = false;
    std::set<QString> seenOnce; // the options that may be given only once
    for (int i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        std::optional<QString> value;
        const int equals = name.indexOf(QLatin1Char('='));
        // Only arguments starting with "--" are split, at their first "=": "--out=a.png" becomes
        // name "--out" and value "a.png", and any later "=" stays in the value.
        if (name.startsWith(QLatin1String("--")) && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        // Further surveys right after --render's: "kelvo --render surveys/*.kvd --out book.pdf".
        // A word anywhere else stays a mistake.
        if (takingSurveys && !name.startsWith(QLatin1Char('-'))) {
            options.surveyPaths << name;
            continue;
        }
        // Any other argument ends the list of surveys, and --render starts it; a second --render
        // is still refused below.
        takingSurveys = name == RenderOption;
        const bool takesValue = name == RenderOption || name == LevelsOption || name == OutOption
            || name == OutDirOption || name == FormatOption || name == ConvertOption || name == SpacingOption
            || name == UnitOption || name == MethodOption || name == GridOutOption || name == CrossCheckOption
            || name == CompareOption || BatchEvaluation::isOption(name) || BatchUnderlay::takesValue(name);
        // An option that takes a value and came without "=" takes the next argument as it stands,
        // even one starting with a dash: "--out --fill" makes "--fill" the output path.
        if (takesValue && !value) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 の後に値がありません").arg(name);
                return std::nullopt;
            }
            // The index moves past the value, so the value is never read as an argument of its
            // own.
            value = arguments[++i];
        }
        if (name == RenderOption || name == ConvertOption) {
            // --render and --convert share surveyPath, so any second one of the two, in either
            // mix, is refused; convert records which of the two it was.
            if (!options.surveyPath.isEmpty()) {
                error = QStringLiteral("--render と --convert は一つだけ指定して下さい");
                return std::nullopt;
            }
            options.surveyPath = *value;
            options.surveyPaths = QStringList { *value };
            options.convert = name == ConvertOption;
        } else if (name == CompareOption) {
            if (!options.comparePath.isEmpty()) {
                error = QStringLiteral("--compare が二回指定されています");
                return std::nullopt;
            }
            options.comparePath = *value;
        } else if (name == SpacingOption) {
            if (!parseGridOption(name, *value, options, error))
                return std::nullopt;
        } else if (name == UnitOption) {
            // --unit, --out and --out-dir may be repeated; the last value given is kept.
            options.unit = *value;
        } else if (name == MethodOption || name == GridOutOption || name == CrossCheckOption) {
            // insert() gives false when the name is already in the set, so a repeat of these three
            // is an error.
            if (!seenOnce.insert(name).second) {
                error = QStringLiteral("%1 が二回指定されています").arg(name);
                return std::nullopt;
            }
            if (name == MethodOption && !parseMethod(*value, options, error))
                return std::nullopt;
            if (name == GridOutOption)
                options.gridOutPath = *value;
            if (name == CrossCheckOption)
                options.crossCheckPath = *value;
        } else if (name == OutOption) {
            options.outputPath = *value;
        } else if (name == OutDirOption) {
            options.outputDir = *value;
        } else if (name == FormatOption) {
            // The format is read as if from the file name "x.VALUE"; a value with a dot, such as
            // "a.pdf", is refused outright.
            const std::optional<PageFileFormat> format = pageFileFormatOf(QStringLiteral("x.") + *value);
            if (!format || value->contains(QLatin1Char('.'))) {
                error = QStringLiteral("--format の値「%1」は pdf, png, svg のいずれかにして下さい")
                            .arg(*value);
                return std::nullopt;
            }
            formatGiven = format;
        } else if (name == LevelsOption) {
            if (levelsGiven) {
                error = QStringLiteral("--levels が二回指定されています");
                return std::nullopt;
            }
            levelsGiven = true;
            options.levels = parseLevels(*value, error);
            if (!options.levels)
                return std::nullopt;
        } else if (BatchEvaluation::isOption(name)) {
            // Values go into the local evaluation in whatever order they come; a repeat overwrites
            // here and is caught afterwards by checkEvaluationOptions.
            if (!BatchEvaluation::parseOption(name, *value, evaluation, error))
                return std::nullopt;
            workloadGiven = workloadGiven || name == BatchEvaluation::workloadOption();
        } else if (BatchUnderlay::isOption(name)) {
            // The underlay is given the name and its value, if any, and reports its own errors;
            // its finish() runs once all arguments are read.
            if (!options.underlay.take(name, value, error))
                return std::nullopt;
        } else if (name == FillOption && !value) {
            options.fill = true;
        } else if (name == RepairOption && !value) {
            options.repair = true;
        } else if (name == PlainOption && !value) {
            options.plain = true;
        } else if (name == PostingOption && !value) {
            options.posting = true;
        } else if (name == LabelsOption && !value) {
            options.labels = true;
        } else if (name == PointsOption && !value) {
            options.points = true;
        } else if (name == ContinuousOption && !value) {
            // --continuous and --traced both set traced, so the later of the two wins.
            options.traced = false;
        } else if (name == TracedOption && !value) {
            options.traced = true;
        } else {
            // The error quotes the argument as it was given, "=value" included.
            error = QStringLiteral("不明な引数です: %1").arg(arguments[i]);
            return std::nullopt;
        }
    }
    // The evaluation options count only with --workload; without it options.evaluation stays empty
    // and checkEvaluationOptions refuses the companions.
    if (workloadGiven)
        options.evaluation = evaluation;
    if (!options.underlay.finish(error))
        return std::nullopt;
    if (!checkEvaluationOptions(arguments, options, error))
        return std::nullopt;
    // Set from the --render or --convert file before checkGridOptions, which reads it to check a
    // conversion.
    options.csvGrid = isCsv(options.surveyPath);
    if (!checkGridOptions(arguments, options, error))
        return std::nullopt;
    // A conversion skips the output checks below because checkGridOptions has already required a
    // .kvd file for --out.
    if (options.convert)
        return options;
    // Reached when batch options were given without --render or --convert, as in "kelvo --fill".
    if (options.surveyPath.isEmpty()) {
        error = QStringLiteral("--render で散乱線分布データ (.kvd / .bnp) を指定して下さい");
        return std::nullopt;
    }
    if (!checkTableOptions(arguments, options, error))
        return std::nullopt;
    if (options.posting && options.booklet()) {
        error = QStringLiteral("--posting は一つのデータと --out で指定して下さい");
        return std::nullopt;
    }
    if (!checkCompareOptions(options, error))
        return std::nullopt;
    // --out-dir and --out exclude each other, so a booklet plan has one place for its files.
    if (!options.outputDir.isEmpty()) {
        if (!options.outputPath.isEmpty()) {
            error = QStringLiteral("--out と --out-dir は一つだけ指定して下さい");
            return std::nullopt;
        }
        // With --out-dir the format comes from --format, and is PDF when that is absent.
        options.format = formatGiven.value_or(PageFileFormat::Pdf);
        return options;
    }
    // --format applies only to --out-dir; with --out the format comes from the file's extension.
    if (formatGiven) {
        error = QStringLiteral("--format は --out-dir と一緒に指定して下さい");
        return std::nullopt;
    }
    if (options.outputPath.isEmpty()) {
        error = QStringLiteral("--out で出力ファイル (.png / .pdf / .svg) を指定して下さい");
        return std::nullopt;
    }
    const std::optional<PageFileFormat> format = pageFileFormatOf(options.outputPath);
    if (!format) {
        error = QStringLiteral("出力ファイルの拡張子は .png, .pdf, .svg のいずれかにして下さい: %1")
                    .arg(options.outputPath);
        return std::nullopt;
    }
    // The extension of --out decides the format of every file written, the summary's too.
    options.format = *format;
    return options;
}
