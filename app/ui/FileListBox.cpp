#include "ui/FileListBox.h"

#include <QDir>

FileListBox::FileListBox(QWidget *parent)
    : QListWidget(parent)
    , m_path(QDir::currentPath())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    refresh();
}

void FileListBox::setPath(const QString &directory)
{
    m_path = directory;
    refresh();
}

void FileListBox::refresh()
{
    const QString selected = fileName();
    clear();
    QDir directory(m_path);
    const QStringList filters = m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Without QDir::CaseSensitive the patterns match names in any case. Regular files only (links
    // to them included): a FIFO, a device or a socket would block or fail when it is opened.
    const QStringList names
        = directory.entryList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    addItems(names);
    const auto matches = findItems(selected, Qt::MatchExactly);
    if (!selected.isEmpty() && !matches.isEmpty())
        setCurrentItem(matches.front());
    else
        setCurrentRow(-1);
}

QString FileListBox::fileName() const
{
    const QListWidgetItem *item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileListBox::clearChoice()
{
    clearSelection();
    setCurrentRow(-1);
}
