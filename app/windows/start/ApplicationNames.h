#pragma once

#include <QString>

// The names under which kelvo keeps its settings (~/.config/kelvo/kelvo.conf) and its data
// (~/.local/share/kelvo/kelvo/, the recovery copies), and by which the desktop shell matches its
// windows to the installed desktop entry.
namespace ApplicationNames {

// Gives the application its organisation, domain, application and desktop file names, then
// adopts the settings and data files of a version that had no organisation name. Called before
// any setting is read.
void apply();

// Moves the settings file `earlier` to `current` when only the earlier one exists, so that an
// upgrade keeps the remembered survey folder; the earlier folder goes when it is left empty.
// True when the settings were moved.
bool adoptEarlierSettings(const QString &earlier, const QString &current);

// Moves the files (not the folders) of the data folder `earlier` into `current` when `current`
// does not exist yet, so that an upgrade still finds a recovery copy left behind.
void adoptEarlierData(const QString &earlier, const QString &current);

} // namespace ApplicationNames
