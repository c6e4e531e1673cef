#pragma once

#include "ui/PrintPageFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the batch mode:
//   kelvo --render SURVEY.kvd|SURVEY.bnp [--levels V1,V2,...] [--fill] [--repair] [--labels]
//   [--points] [--continuous] --out MAP.png|MAP.pdf|MAP.svg
struct BatchOptions {
    QString surveyPath;
    // The texts of level boxes 1, 2, …; an empty entry leaves its box empty. Without --levels
    // the levels stored in the survey file are drawn.
    std::optional<QStringList> levels;
    bool fill = false;
    bool repair = false;
    // The map options "数値ラベル", "測定値表示" and "連続曲線".
    bool labels = false;
    bool points = false;
    bool continuous = false;
    QString outputPath;
    PageFileFormat format = PageFileFormat::Png;

    // True when the arguments (without the program name) ask for the batch mode: any of its
    // options is present. Other arguments (Qt's own, such as -platform) leave the windows alone.
    static bool requested(const QStringList &arguments);

    // Reads the arguments (without the program name). On a mistake returns nothing and sets
    // `error` to one line that says what is wrong.
    static std::optional<BatchOptions> parse(const QStringList &arguments, QString &error);

    // The usage line shown with a command-line mistake.
    static QString usage();
};
