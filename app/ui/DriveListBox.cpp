#include "ui/DriveListBox.h"

#include <QDir>

DriveListBox::DriveListBox(QWidget *parent)
    : QComboBox(parent)
{
    for (const QFileInfo &drive : QDir::drives())
        addItem(drive.absolutePath());
    connect(this, &QComboBox::textActivated, this, &DriveListBox::driveChanged);
}
