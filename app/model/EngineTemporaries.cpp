/*
 * Recognises the names of result files the engine left half-written, and deletes such leftovers
 * from a folder, keeping anything that is neither a regular file nor a link.
 */
#include "model/EngineTemporaries.h"

#include "model/WorkFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool EngineTemporaries::isTemporaryName(const QString &name)
{
    // Built once, anchored and with the names escaped, so a dot in them matches only a dot. It
    // accepts "<name>.tmp" and "<name>.tmp.a1B2c3".
    static const QRegularExpression pattern(
        QStringLiteral("^(%1|%2)\\.tmp(\\.[A-Za-z0-9]{6})?$")
            .arg(QRegularExpression::escape(WorkFiles::TenFoldResult),
                QRegularExpression::escape(WorkFiles::HundredFoldResult)));
    return pattern.match(name).hasMatch();
}

void EngineTemporaries::removeStale(const QDir &folder)
{
    // Hidden and System are included, so that no leftover is skipped for its attributes.
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!isTemporaryName(entry))
            continue;
        const QFileInfo info(folder.filePath(entry));
        // isSymLink looks at the entry itself; isFile would follow a link.
        if (info.isSymLink() || info.isFile())
            QFile::remove(info.filePath()); // unlinks a link, never its target
    }
}
