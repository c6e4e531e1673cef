#include "windows/start/WorkFolderLock.h"

WorkFolderLock::WorkFolderLock(const QDir &folder)
    : m_lock(folder.filePath(QString::fromLatin1(FileName)))
{
    // A kelvo may run for hours: the lock never goes stale by age, only when its process is gone
    // (QLockFile checks the holder's pid and program on this host).
    m_lock.setStaleLockTime(0);
}

WorkFolderLock::Outcome WorkFolderLock::take()
{
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByOther : Outcome::Unavailable;
}

WorkFolderLock::Holder WorkFolderLock::holder() const
{
    Holder holder;
    m_lock.getLockInfo(&holder.pid, &holder.hostName, &holder.appName);
    return holder;
}

QString WorkFolderLock::heldMessage(const Holder &holder)
{
    return QStringLiteral(" このフォルダは別の Kelvo が使用中です（プロセス %1、%2 の %3）。終了します。 ")
        .arg(holder.pid)
        .arg(holder.hostName, holder.appName);
}
