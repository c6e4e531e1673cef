#pragma once

#include "batch/BatchEvaluation.h"
#include "batch/BatchUnderlay.h"
#include "ui/PrintPageFile.h"

#include <QString>
#include <QStringList>

#include "InterpolationMethod.h"

#include <optional>

// The command line of the batch mode:
//   kelvo --render SURVEY.kvd|SURVEY.bnp [--levels V1,V2,...] [--fill] [--repair] [--plain]
//   [--labels] [--points] [--traced] [--continuous] --out MAP.png|MAP.pdf|MAP.svg
//   kelvo --render SURVEY.kvd [the options above] --posting --out SHEET.png|SHEET.pdf|SHEET.svg
//   kelvo --render SURVEY.kvd --compare OTHER.kvd [the options above] --out RATIO.png|pdf|svg
//   kelvo --render SURVEY... [the options above] --out BOOK.pdf|SUMMARY.png|SUMMARY.svg
//   kelvo --render SURVEY... [the options above] --out-dir DIR [--format pdf|png|svg]
//   kelvo --render GRID.csv --spacing CM [--unit UNIT] [the options above] --out MAP.png|pdf|svg
//   kelvo --convert GRID.csv --spacing CM [--unit UNIT] --out SURVEY.kvd
// A render also takes the evaluation: --workload HOURS_OR_EXPOSURES_PER_WEEK [--weeks 13]
//   [--gy-to-sv F] [--boundaries 1.3mSv/3m,250uSv/3m,1mSv/w]
// and, for one survey, the interpolation and its files: [--method spline|monotone]
//   [--grid-out GRID.csv] [--cross-check TABLE.csv]; the room's drawing under the
//   map: --underlay IMAGE [--underlay-page N] --gcp PX,PY,X,Y --gcp PX,PY,X,Y, or --no-underlay
struct BatchOptions {
    // The survey drawn; for several, the first (each is drawn with its own copy of the options).
    QString surveyPath;
    // Every survey given, in order: more than one makes a booklet.
    QStringList surveyPaths;
    // --out-dir: each survey to a file of its own in this folder, in `format`.
    QString outputDir;
    // A CSV grid of values (rows Y, columns X) instead of a survey: its mesh spacing and unit.
    bool csvGrid = false;
    double spacingCm = 0;
    QString unit = QStringLiteral("μSv/h");
    // --convert: the CSV grid written as a survey data file, no map.
    bool convert = false;
    // The texts of level boxes 1, 2, …; an empty entry leaves its box empty. Without --levels
    // the levels stored in the survey file are drawn.
    std::optional<QStringList> levels;
    bool fill = false;
    bool repair = false;
    // The map alone, without the sheet below it.
    bool plain = false;
    // --posting: the sheet to post at the room (A4 landscape) instead of the page.
    bool posting = false;
    // --compare: the map of the survey ÷ this saved survey of the same grid.
    QString comparePath;
    // The map options "数値ラベル" and "測定値表示".
    bool labels = false;
    bool points = false;
    // The levels as continuous curves ("連続曲線"), unless --traced asks for the window's trace
    // (--continuous, the default, is still accepted).
    bool traced = false;
    // --method: the interpolation of the refined grids (the not-a-knot spline unless told).
    engine::InterpolationMethod method = engine::InterpolationMethod::Spline;
    // --grid-out: the tenfold refined grid as a CSV file; --cross-check: the cross-check's table.
    QString gridOutPath;
    QString crossCheckPath;
    // The evaluation options; without them the survey's stored evaluation is drawn.
    std::optional<BatchEvaluation> evaluation;
    // The underlay drawn: the stored one, another or none.
    BatchUnderlay underlay;
    QString outputPath;
    PageFileFormat format = PageFileFormat::Png;

    // A booklet: several surveys, or a folder for the files.
    bool booklet() const { return surveyPaths.size() > 1 || !outputDir.isEmpty(); }
    // These options for one of the surveys given.
    BatchOptions forSurvey(const QString &path) const;

    // True when the arguments (without the program name) ask for the batch mode: any of its
    // options is present. Other arguments (Qt's own, such as -platform) leave the windows alone.
    static bool requested(const QStringList &arguments);

    // Reads the arguments (without the program name). On a mistake returns nothing and sets
    // `error` to one line that says what is wrong.
    static std::optional<BatchOptions> parse(const QStringList &arguments, QString &error);

    // The forms of the batch command line, one indented line each, for --help.
    static QString usage();
    // One line per option of the batch mode, under a heading, for --help.
    static QString help();
    // What a command-line mistake prints after "kelvo: ": what is wrong and where the usage is.
    static QString mistake(const QString &error);
};
