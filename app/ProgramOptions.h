#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The command line of the program with its windows (the batch mode reads its own, BatchOptions):
//   kelvo [--desktop] [--choose-folder] [SURVEY.kvd|SURVEY.bnp]
//   kelvo --version | --help
struct ProgramOptions {
    // Started from the desktop entry: work in the survey folder, not in the current folder.
    bool desktop = false;
    // Ask for the survey folder again (a desktop start).
    bool chooseFolder = false;
    // The survey to open at once, made absolute (the survey folder may become the current one).
    QString surveyPath;

    // The text --version or --help asks for, wherever it stands among the arguments (without the
    // program name); empty when neither is there. Printed without a display.
    static QString information(const QStringList &arguments);

    // Reads the arguments left after Qt took its own (without the program name). On a mistake
    // returns nothing and sets `error` to one line that says what is wrong.
    static std::optional<ProgramOptions> parse(const QStringList &arguments, QString &error);

    // "kelvo" and its version.
    static QString version();
    // The version alone ("1.2.0").
    static QString versionNumber();
    // Every form of the command line (the batch mode's usage included) and what each option does.
    static QString help();
};
