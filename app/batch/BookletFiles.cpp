/*
 * Names each survey's own output file in a folder after the survey's file name without its last
 * extension, giving "-2", "-3"… to a name already used. For example, "a.kvd", "A.bnp" and "a.kvd"
 * give "a.png", "A-2.png" and "a-3.png", because names are compared case-folded.
 */
#include "batch/BookletFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

QString BookletFiles::summaryStem()
{
    return QStringLiteral("一覧");
}

QStringList BookletFiles::surveyFiles(
    const QStringList &surveys, const QString &folder, const QString &suffix, const QString &reserved)
{
    QSet<QString> taken;
    if (!reserved.isEmpty())
        taken.insert(reserved.toCaseFolded());
    const QDir dir(folder);
    QStringList files;
    for (const QString &survey : surveys) {
        const QString stem = QFileInfo(survey).completeBaseName();
        QString name = stem + QLatin1Char('.') + suffix;
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix);
        taken.insert(name.toCaseFolded());
        files << dir.filePath(name);
    }
    return files;
}
