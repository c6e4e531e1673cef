#pragma once

#include <QPushButton>

// A tall, narrow push button whose caption is written top to bottom, one character per line.
class VerticalPushButton : public QPushButton {
    Q_OBJECT
public:
    VerticalPushButton(const QString &caption, QWidget *parent)
        : QPushButton(caption, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override;
};
