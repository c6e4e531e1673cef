#pragma once

#include <QString>
#include <QStringList>

// Where a booklet's files go when each survey gets a file of its own (PNG or SVG, or a folder
// given with --out-dir).
namespace BookletFiles {

// The summary's name in a folder given with --out-dir ("一覧.pdf" ...).
QString summaryStem();

// The file of each survey in `folder`: the survey file's name without its extension, then
// `suffix` ("png"). A name already taken, by an earlier survey or by `reserved` (the summary's
// file name), is followed by "-2", "-3" … (compared without regard to case, as a folder shared
// with another system may compare them).
QStringList surveyFiles(const QStringList &surveys, const QString &folder, const QString &suffix,
    const QString &reserved = QString());

} // namespace BookletFiles
