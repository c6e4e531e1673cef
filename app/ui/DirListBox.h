#pragma once

#include <QListWidget>
#include <QString>

// A directory list: the folders from the root down to the current one, then the current one's
// sub-folders, indented. Double-click (or Enter) on an entry makes it the current directory and
// emits pathChanged.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Returns false (and changes nothing) when the directory cannot be read.
    bool setPath(const QString &directory);
    void refresh();

signals:
    void pathChanged(const QString &path);

private:
    void openItem(QListWidgetItem *item);

    QString m_path;
};
