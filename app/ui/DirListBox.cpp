/*
 * Shows the current directory's ancestors from the root down, each indented two spaces deeper than
 * the last, then its sub-folders one level deeper still. Activating any entry passes its stored
 * path to setPath. setPath rebuilds the list and announces the new directory.
 */
#include "ui/DirListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {
// Each item keeps its full path under this role, because the shown text carries indentation and,
// except at the root, only the last name.
constexpr int PathRole = Qt::UserRole;
}

DirListBox::DirListBox(QWidget *parent)
    : QListWidget(parent)
    , m_path(QDir::currentPath())
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, &DirListBox::openItem);
    refresh();
}

bool DirListBox::setPath(const QString &directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString canonical = info.canonicalFilePath();
    // Comparing canonical paths means another spelling of the same folder counts as no change: no
    // refresh and no signal.
    if (canonical == m_path)
        return true;
    m_path = canonical;
    refresh();
    emit pathChanged(m_path);
    return true;
}

void DirListBox::refresh()
{
    clear();
    QStringList ancestors;
    // Climbs with cdUp until it fails at the root, prepending each step, so the list runs root
    // first; /home/a gives /, /home, /home/a.
    for (QDir dir(m_path);;) {
        ancestors.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &ancestor : ancestors) {
        const QString name = QDir(ancestor).isRoot() ? ancestor : QDir(ancestor).dirName();
        auto *item = new QListWidgetItem(
            style()->standardIcon(QStyle::SP_DirOpenIcon), QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(PathRole, ancestor);
        ++depth;
    }
    // Selects the current directory, which is the last ancestor added.
    setCurrentRow(count() - 1);
    const QStringList children
        = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirClosedIcon),
            QString(depth * 2, QLatin1Char(' ')) + child, this);
        item->setData(PathRole, QDir(m_path).filePath(child));
    }
}

void DirListBox::openItem(QListWidgetItem *item)
{
    if (item)
        setPath(item->data(PathRole).toString());
}
