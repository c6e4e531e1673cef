/*
 * Builds one text for each argument after the program name. An argument keeps the locale's reading
 * unless its bytes do not survive that reading and stat() finds what they name. Then linkTo()
 * makes a symbolic link to it, in a temporary folder created when first needed, and the link's
 * path goes into the list in its place. Any failure while making the link falls back to the
 * locale's reading.
 */
#include "batch/ArgumentPaths.h"

#include "model/ShiftJis.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isLocaleText(const QByteArray &bytes)
{
    // Bytes are locale text when decoding and encoding them again gives back the same bytes; any
    // byte the decoder replaces makes the comparison fail.
    return QString::fromLocal8Bit(bytes).toLocal8Bit() == bytes;
}

} // namespace

ArgumentPaths::ArgumentPaths(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QString link;
        struct stat status { };
        if (!isLocaleText(bytes) && ::stat(bytes.constData(), &status) == 0)
            link = linkTo(bytes);
        m_arguments << (link.isEmpty() ? QString::fromLocal8Bit(bytes) : link);
    }
}

QString ArgumentPaths::shownName(const QByteArray &bytes)
{
    if (const std::optional<QString> shiftJis = ShiftJis::decode(bytes))
        return *shiftJis;
    return QString::fromLocal8Bit(bytes);
}

QString ArgumentPaths::linkTo(const QByteArray &path)
{
    if (!m_links) {
        m_links
            = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kelvo-names-XXXXXX")));
        if (!m_links->isValid())
            return QString();
    }
    // The link points at the file by its absolute bytes, so that a change of the current folder
    // does not break it.
    QByteArray target = path;
    if (!target.startsWith('/')) {
        char here[4096];
        if (!::getcwd(here, sizeof here))
            return QString();
        target = QByteArray(here) + '/' + target;
    }
    const qsizetype slash = path.lastIndexOf('/');
    QString name = shownName(path.mid(slash + 1)).replace(QLatin1Char('/'), QLatin1Char('_'));
    // Two arguments with the same decoded name each get their own subfolder.
    const QString folder = m_links->filePath(QString::number(m_arguments.size()));
    if (!QDir().mkdir(folder))
        return QString();
    const QString link = QDir(folder).filePath(name);
    if (::symlink(target.constData(), QFile::encodeName(link).constData()) != 0)
        return QString();
    return link;
}
