/*
 * Draws the button's frame through the current style with the caption removed, then draws the
 * caption itself one character per row, each row one font line high and centred across the width.
 */
#include "windows/map/VerticalPushButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void VerticalPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QString caption = text();
    const int lineHeight = fontMetrics().height();
    // Centres the block of rows vertically: a 120-pixel button with 15-pixel lines and 4
    // characters gives top = (120 - 60) / 2 = 30.
    const int top = (height() - lineHeight * int(caption.size())) / 2;
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (int i = 0; i < caption.size(); ++i)
        painter.drawText(
            QRect(0, top + i * lineHeight, width(), lineHeight), Qt::AlignCenter, QString(caption.at(i)));
}
