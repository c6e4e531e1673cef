#pragma once

#include "Controls.h"
#include "ui/FileListBox.h"
#include "windows/files/Form3.h"

#include <gtest/gtest.h>

#include <QTest>

// Clicks the file `name` in the data file window's file list, as a user picks it.
inline void clickListedFile(Form3 &files, const QString &name)
{
    FileListBox *list = control<FileListBox>(files, "File1");
    const QList<QListWidgetItem *> listed = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1) << name.toStdString() << " is not listed";
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(listed[0]).center());
}
