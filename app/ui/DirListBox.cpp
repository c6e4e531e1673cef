#include "ui/DirListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {
constexpr int kPathRole = Qt::UserRole;
}

DirListBox::DirListBox(QWidget *parent)
    : QListWidget(parent)
    , path_(QDir::currentPath())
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
    if (canonical == path_)
        return true;
    path_ = canonical;
    refresh();
    emit pathChanged(path_);
    return true;
}

void DirListBox::refresh()
{
    clear();
    QStringList ancestors;
    for (QDir dir(path_);;) {
        ancestors.prepend(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &ancestor : ancestors) {
        const QString name = QDir(ancestor).isRoot() ? ancestor : QDir(ancestor).dirName();
        auto *item = new QListWidgetItem(
            style()->standardIcon(QStyle::SP_DirOpenIcon), QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(kPathRole, ancestor);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList children
        = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirClosedIcon),
            QString(depth * 2, QLatin1Char(' ')) + child, this);
        item->setData(kPathRole, QDir(path_).filePath(child));
    }
}

void DirListBox::openItem(QListWidgetItem *item)
{
    if (item)
        setPath(item->data(kPathRole).toString());
}
