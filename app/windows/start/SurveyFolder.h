#pragma once

#include <QString>

// The folder kelvo works in when started from the desktop entry: its surveys, provisional files
// and work files live there. It is chosen once (the documents folder's "kelvo" is proposed),
// remembered between sessions (QSettings) and created when missing. Started from a shell,
// kelvo works in the current folder instead and never asks.
namespace SurveyFolder {

// "kelvo" in the user's documents folder.
QString defaultPath();
// The folder chosen before; empty when none was chosen yet.
QString remembered();
// The sample surveys installed with kelvo (beside its folder, in share/kelvo/samples); a folder
// that does not exist in the build tree.
QString installedSamples();

// Makes the survey folder the current directory. The user is asked for it (the remembered
// folder, else the default, proposed; cancel keeps the proposal) when none was chosen yet or
// when `ask` is set. A folder that cannot be created or entered is reported and asked for
// again; cancelling then leaves the current directory as it is and returns false. A folder
// kelvo creates gets a copy of the files in `samples`, so that a first start has a survey to
// open.
bool enter(bool ask, const QString &samples = QString());

} // namespace SurveyFolder
