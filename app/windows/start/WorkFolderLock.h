#pragma once

#include <QDir>
#include <QLockFile>
#include <QString>

// The lock that keeps a second kelvo out of the folder this one works in: both would share the
// work files, and one's exit would delete the other's. The lock file is removed when the object
// goes; a lock left by a process that no longer runs is taken over.
class WorkFolderLock {
public:
    // The lock file's name: hidden, and no name a survey or work file could have.
    static constexpr char FileName[] = ".kelvo.lock";

    enum class Outcome {
        Taken, // this kelvo holds the folder
        HeldByOther, // another live kelvo holds it: holder() names it
        Unavailable, // no lock file can be made here (e.g. a folder that cannot be written)
    };
    // The process that holds the lock, as the lock file tells.
    struct Holder {
        qint64 pid = 0;
        QString hostName;
        QString appName;
    };

    explicit WorkFolderLock(const QDir &folder);

    Outcome take();
    Holder holder() const;

    // The warning shown to a second kelvo before it ends.
    static QString heldMessage(const Holder &holder);

private:
    QLockFile m_lock;
};
