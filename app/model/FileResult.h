#pragma once

#include <QString>

// Outcome of reading or writing one file: success, or a Japanese description of what failed.
// The window that called turns a failure into its own message.
struct FileResult {
    QString error; // empty on success

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static FileResult success() { return {}; }
    static FileResult failure(const QString &reason)
    {
        return { reason.isEmpty() ? QStringLiteral("不明なエラー") : reason };
    }
};
