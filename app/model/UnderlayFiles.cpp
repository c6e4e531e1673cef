/*
 * Keeps a survey's underlay image as a copy beside the survey's file. underlayCopyPath derives the
 * copy's name from the survey's base name and the image's lower-cased suffix. keepUnderlayBeside
 * copies the image there through a ".part" file and then points the underlay at the copy.
 * keepUnderlayFolder sets only the folder after a read.
 */
#include "model/UnderlayFiles.h"

#include "model/PlanUnderlay.h"
#include "model/SurveyRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString underlayCopyPath(const QString &surveyPath, const QString &imagePath)
{
    const QFileInfo survey(surveyPath);
    // Example: "/data/room.dat" with "C:/a/Plan.PNG" gives "/data/room-平面図.png"; completeBaseName
    // keeps inner dots, so "room.v2.dat" gives "room.v2-平面図".
    QString name = survey.completeBaseName() + QStringLiteral("-平面図");
    const QString suffix = QFileInfo(imagePath).suffix().toLower();
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return survey.absoluteDir().filePath(name);
}

FileResult keepUnderlayBeside(PlanUnderlay &underlay, const QString &surveyPath)
{
    const QString source = underlay.imagePath();
    const QString target = underlayCopyPath(surveyPath, source);
    const QFileInfo sourceInfo(source);
    // canonicalFilePath is empty for a file that does not exist, so exists() is checked too;
    // otherwise a missing source and a missing target would compare equal.
    const bool isCopy
        = sourceInfo.exists() && sourceInfo.canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    if (!isCopy) {
        if (!sourceInfo.isFile())
            return FileResult::failure(QStringLiteral("平面図 %1 が見つかりません。").arg(source));
        // The copy is made aside and put in place whole, so that a failed copy leaves the
        // earlier one.
        const QString partial = target + QStringLiteral(".part");
        QFile::remove(partial);
        QFile copied(source);
        if (!copied.copy(partial))
            return FileResult::failure(
                QStringLiteral("平面図を %1 にコピーできません（%2）。").arg(target, copied.errorString()));
        // QFile::rename does not overwrite an existing file, so the earlier copy is removed first.
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            return FileResult::failure(QStringLiteral("平面図を %1 にコピーできません。").arg(target));
        }
    }
    // Reached only once the copy is in place, or already was, so every failure above leaves the
    // underlay untouched.
    underlay.fileName = QFileInfo(target).fileName();
    underlay.folder = QFileInfo(target).absolutePath();
    return FileResult::success();
}

void keepUnderlayFolder(SurveyRecord &record, const QString &path)
{
    if (record.Underlay)
        record.Underlay->folder = QFileInfo(path).absolutePath();
}
