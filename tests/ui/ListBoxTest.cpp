#include "ui/DirListBox.h"
#include "ui/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {
TEST(DirListBoxTest, MovesOnlyToReadableDirectoriesAndShowsSubfolders)
{
    QTemporaryDir temporary;
    const QDir root(temporary.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("surveys/2024")));
    DirListBox list;
    QSignalSpy changes(&list, &DirListBox::pathChanged);

    ASSERT_TRUE(list.setPath(root.filePath(QStringLiteral("surveys"))));
    EXPECT_EQ(list.path(), QFileInfo(root.filePath(QStringLiteral("surveys"))).canonicalFilePath());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(list.item(list.count() - 1)->text().trimmed(), QStringLiteral("2024"));

    // Opening the sub-folder entry moves into it.
    emit list.itemActivated(list.item(list.count() - 1));
    EXPECT_TRUE(list.path().endsWith(QStringLiteral("/surveys/2024")));
    EXPECT_EQ(changes.size(), 2);

    // A missing directory (like a drive without a medium) changes nothing, silently.
    const QString before = list.path();
    EXPECT_FALSE(list.setPath(root.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(list.path(), before);
    EXPECT_EQ(changes.size(), 2);
}

TEST(FileListBoxTest, ListsMatchingNamesInAnyCaseAndReportsTheSelection)
{
    QTemporaryDir temporary;
    for (const char *name : { "a.kvd", "B.BNP", "c.temp", "d.kvd.bak" }) {
        QFile file(QDir(temporary.path()).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only regular files are listed: a FIFO would block the reader, a folder is none.
    ASSERT_EQ(
        mkfifo(QFile::encodeName(QDir(temporary.path()).filePath(QStringLiteral("e.kvd"))).constData(), 0600),
        0);
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("f.kvd")));
    FileListBox list;
    list.setPattern(QStringLiteral("*.bnp;*.kvd"));
    list.setPath(temporary.path());
    ASSERT_EQ(list.count(), 2);
    EXPECT_TRUE(list.fileName().isEmpty()); // nothing selected yet

    list.setCurrentRow(1);
    EXPECT_EQ(list.fileName(), QStringLiteral("B.BNP"));
    list.refresh(); // the selection survives a refresh while the file exists
    EXPECT_EQ(list.fileName(), QStringLiteral("B.BNP"));
    QFile::remove(QDir(temporary.path()).filePath(QStringLiteral("B.BNP")));
    list.refresh();
    EXPECT_TRUE(list.fileName().isEmpty());

    list.setPattern(QStringLiteral("*temp"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("c.temp"));
}
}
