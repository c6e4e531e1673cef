#pragma once

#include <QByteArray>
#include <QString>

// Outcome of writeFileSafely: written, or which step failed and the system's reason.
struct SafeWriteOutcome {
    enum class Step { Written, NotCreated, NotWritten };

    Step step = Step::Written;
    QString reason; // the system's description of the failure; empty when written

    bool ok() const { return step == Step::Written; }
    explicit operator bool() const { return ok(); }
};

// Replaces the file at `path` with `bytes`, all or nothing. The bytes go to a new file with an
// unpredictable name in the same folder, created exclusively and never through a link; every write
// is checked, the data synced and its size compared before the file is renamed over `path`. A link
// at `path` is therefore replaced, never the file it points to. An existing regular file keeps its
// permission bits; a new file gets those of the umask. On any failure the file at `path` stays as
// it was and the temporary file is removed.
SafeWriteOutcome writeFileSafely(const QString &path, const QByteArray &bytes);
