#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The command line as texts. A name whose bytes are no text in the locale (a Shift-JIS name from
// a Windows zip unpacked on a UTF-8 system) would lose those bytes in a QString, and Qt's file
// functions could not find the file. Such an argument that names an existing file is replaced by
// a link to the file, made by its bytes in a private folder, under the file's name decoded as
// Shift-JIS (or, failing that, with U+FFFD for the bytes that are no text); the links go with the
// object.
class ArgumentPaths {
public:
    ArgumentPaths(int argc, char **argv);

    const QStringList &arguments() const { return m_arguments; }

    // The name of `bytes` as well as it can be shown: Shift-JIS when the bytes are that, else the
    // locale's reading with U+FFFD for what is not text.
    static QString shownName(const QByteArray &bytes);

private:
    QString linkTo(const QByteArray &path);

    QStringList m_arguments;
    std::unique_ptr<QTemporaryDir> m_links;
};
