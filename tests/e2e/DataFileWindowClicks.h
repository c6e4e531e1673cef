#pragma once

#include "ui/FileListBox.h"
#include "windows/files/Form3.h"

#include <gtest/gtest.h>

#include <QTest>

// Clicks the file `name` in the data file window's file list, as a user picks it.
inline void clickListedFile(Form3 &files, const QString &name)
{
    const QList<QListWidgetItem *> listed = files.File1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1) << name.toStdString() << " is not listed";
    QTest::mouseClick(files.File1->viewport(), Qt::LeftButton, Qt::NoModifier,
        files.File1->visualItemRect(listed[0]).center());
}
