#pragma once

#include <QListWidget>
#include <QString>

// A list of the files of one directory whose names match a pattern ("*.bnp;*.kvd"; patterns
// separated by ";", compared without regard to case). It lists what is on disk when refresh()
// or setPath() is called.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    void setPattern(const QString &pattern);
    QString pattern() const { return m_pattern; }
    void setPath(const QString &directory);
    QString path() const { return m_path; }
    void refresh();
    // The selected file's name, empty when none is selected.
    QString fileName() const;
    // No file selected any more.
    void clearChoice();

private:
    QString m_pattern = QStringLiteral("*.*");
    QString m_path;
};
