#pragma once

#include <QComboBox>
#include <QString>

// A list of the file system roots (drives); choosing one emits driveChanged with its root path.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget *parent = nullptr);
    QString drive() const { return currentText(); }

signals:
    void driveChanged(const QString &root);
};
