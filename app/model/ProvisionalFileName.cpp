/*
 * Checks a typed provisional file name and strips a trailing provisional extension, working on the
 * strings alone without touching the file system.
 */
#include "model/ProvisionalFileName.h"

#include "model/ProvisionalFile.h"
#include "model/ShiftJis.h"

QString provisionalNameProblem(const QString &name)
{
    // The checks run in order and the first failing one decides the message; a name of only spaces
    // counts as empty. A name holding two dots in a row, such as "a..b", is refused with the
    // folder message.
    if (name.trimmed().isEmpty())
        return QStringLiteral(" ファイル名を入力して下さい ");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QStringLiteral("..")))
        return QStringLiteral(" ファイル名にフォルダは指定できません。拡張子なしの名前だけを入力して下さい ");
    for (const QChar character : name) {
        if (character.category() == QChar::Other_Control)
            return QStringLiteral(" ファイル名に使えない文字が含まれています ");
    }
    QString unencodable;
    if (!ShiftJis::encode(name, &unencodable))
        return QStringLiteral(" ファイル名の「%1」は使えない文字です ").arg(unencodable);
    return {};
}

QString withoutProvisionalExtension(const QString &name)
{
    const QLatin1String extension(ProvisionalFile::extension);
    // "x.TEMP" gives "x"; a name without the extension comes back unchanged.
    return name.endsWith(extension, Qt::CaseInsensitive) ? name.chopped(extension.size()) : name;
}
