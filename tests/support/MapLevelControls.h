#pragma once

// The level rows of the map window by level number: level box k is "Text(14 + k)", its button
// "Command(k)".
#include "Controls.h"

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>

inline QLineEdit *levelBox(QWidget &map, int level)
{
    return control<QLineEdit>(map, ("Text" + QByteArray::number(14 + level)).constData());
}

inline QPushButton *levelButton(QWidget &map, int level)
{
    return control<QPushButton>(map, ("Command" + QByteArray::number(level)).constData());
}
