// One kelvo per work folder: the lock of the first keeps the second out and names its holder;
// a lock left by a process that is gone is taken over.
#include "windows/start/WorkFolderLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString lockPath(const QTemporaryDir &folder)
{
    return QDir(folder.path()).filePath(QString::fromLatin1(WorkFolderLock::FileName));
}

// The pid of a process that has ended (and been reaped).
qint64 deadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST(WorkFolderLockTest, ASecondKelvoInTheFolderIsRefusedAndToldWhoHoldsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        WorkFolderLock first(QDir(folder.path()));
        ASSERT_EQ(first.take(), WorkFolderLock::Outcome::Taken);
        EXPECT_TRUE(QFile::exists(lockPath(folder)));

        WorkFolderLock second(QDir(folder.path()));
        EXPECT_EQ(second.take(), WorkFolderLock::Outcome::HeldByOther);
        const WorkFolderLock::Holder holder = second.holder();
        EXPECT_EQ(holder.pid, QCoreApplication::applicationPid());
        EXPECT_EQ(holder.appName, QCoreApplication::applicationName());
        EXPECT_FALSE(holder.hostName.isEmpty());
    }
    // The holder's end removes the lock file; the folder is free again.
    EXPECT_FALSE(QFile::exists(lockPath(folder)));
    WorkFolderLock next(QDir(folder.path()));
    EXPECT_EQ(next.take(), WorkFolderLock::Outcome::Taken);
}

TEST(WorkFolderLockTest, TheLockOfAProcessThatIsGoneIsTakenOver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QByteArray contents;
    {
        WorkFolderLock model(QDir(folder.path()));
        ASSERT_EQ(model.take(), WorkFolderLock::Outcome::Taken);
        QFile file(lockPath(folder));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
    }
    // The same lock file, left by a kelvo of this host that was killed.
    QList<QByteArray> lines = contents.split('\n');
    lines[0] = QByteArray::number(deadPid());
    QFile stale(lockPath(folder));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(lines.join('\n'));
    stale.close();

    WorkFolderLock lock(QDir(folder.path()));
    EXPECT_EQ(lock.take(), WorkFolderLock::Outcome::Taken);
    WorkFolderLock second(QDir(folder.path()));
    EXPECT_EQ(second.take(), WorkFolderLock::Outcome::HeldByOther);
    EXPECT_EQ(second.holder().pid, QCoreApplication::applicationPid());
}

TEST(WorkFolderLockTest, TheWarningNamesTheHoldingProcess)
{
    EXPECT_EQ(WorkFolderLock::heldMessage({ 4242, QStringLiteral("ws-07"), QStringLiteral("kelvo") }),
        QStringLiteral(
            " このフォルダは別の Kelvo が使用中です（プロセス 4242、ws-07 の kelvo）。終了します。 "));
}

TEST(WorkFolderLockTest, AFolderThatCannotHoldALockIsReportedAsSuch)
{
    WorkFolderLock lock(QDir(QStringLiteral("/nonexistent-kelvo-folder")));
    EXPECT_EQ(lock.take(), WorkFolderLock::Outcome::Unavailable);
}

} // namespace
