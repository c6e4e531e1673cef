#pragma once

#include <QColor>
#include <QString>

#include <functional>

// Overlay elements: objects placed on a picture in its user units that lie above everything
// painted into the picture image and are not affected by clearing it (the room plan). Every
// setter tells the owning picture that it changed.
class OverlayElement {
public:
    virtual ~OverlayElement() = default;
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { assign(m_visible, visible); }

    // Set by the owning picture; called after every change.
    void setChangeNotifier(std::function<void()> notifier) { m_notify = std::move(notifier); }

protected:
    template <class T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        if (m_notify)
            m_notify();
    }

private:
    bool m_visible = true;
    std::function<void()> m_notify;
};

enum class OverlayShapeKind { Rectangle, Ellipse, Circle };

// A rectangle, an ellipse inscribed in its box, or a circle (diameter = the smaller side,
// centred in the box). Border widths are in screen pixels.
class OverlayShape : public OverlayElement {
public:
    OverlayShapeKind kind() const { return m_kind; }
    double left() const { return m_left; }
    double top() const { return m_top; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    QColor borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    bool isFilled() const { return m_filled; }
    QColor fillColor() const { return m_fillColor; }

    void setKind(OverlayShapeKind kind) { assign(m_kind, kind); }
    void setLeft(double left) { assign(m_left, left); }
    void setTop(double top) { assign(m_top, top); }
    void setWidth(double width) { assign(m_width, width); }
    void setHeight(double height) { assign(m_height, height); }
    void setBounds(double left, double top, double width, double height)
    {
        setLeft(left);
        setTop(top);
        setWidth(width);
        setHeight(height);
    }
    void setBorderColor(const QColor &color) { assign(m_borderColor, color); }
    void setBorderWidth(int pixels) { assign(m_borderWidth, pixels); }
    void setFilled(bool filled) { assign(m_filled, filled); }
    void setFillColor(const QColor &color) { assign(m_fillColor, color); }

private:
    OverlayShapeKind m_kind = OverlayShapeKind::Rectangle;
    double m_left = 0;
    double m_top = 0;
    double m_width = 0;
    double m_height = 0;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    bool m_filled = false;
    QColor m_fillColor = Qt::black;
};

// A line segment from (x1, y1) to (x2, y2); width in screen pixels.
class OverlayLine : public OverlayElement {
public:
    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    QColor color() const { return m_color; }
    int width() const { return m_width; }

    void setX1(double x) { assign(m_x1, x); }
    void setY1(double y) { assign(m_y1, y); }
    void setX2(double x) { assign(m_x2, x); }
    void setY2(double y) { assign(m_y2, y); }
    void setPoints(double x1, double y1, double x2, double y2)
    {
        setX1(x1);
        setY1(y1);
        setX2(x2);
        setY2(y2);
    }
    void setColor(const QColor &color) { assign(m_color, color); }
    void setWidth(int pixels) { assign(m_width, pixels); }

private:
    double m_x1 = 0;
    double m_y1 = 0;
    double m_x2 = 0;
    double m_y2 = 0;
    QColor m_color = Qt::black;
    int m_width = 1;
};

// One line of text without background; (left, top) is the top-left corner of the text.
// The font name may be a Windows name ("メイリオ"); the picture maps it to an installed font.
class OverlayLabel : public OverlayElement {
public:
    double left() const { return m_left; }
    double top() const { return m_top; }
    QString text() const { return m_text; }
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool isBold() const { return m_bold; }
    QColor color() const { return m_color; }

    void setLeft(double left) { assign(m_left, left); }
    void setTop(double top) { assign(m_top, top); }
    void setText(const QString &text) { assign(m_text, text); }
    void setFontName(const QString &name) { assign(m_fontName, name); }
    void setFontSize(double points) { assign(m_fontSize, points); }
    void setBold(bool bold) { assign(m_bold, bold); }
    void setColor(const QColor &color) { assign(m_color, color); }

private:
    double m_left = 0;
    double m_top = 0;
    QString m_text;
    QString m_fontName = QStringLiteral("メイリオ");
    double m_fontSize = 9;
    bool m_bold = false;
    QColor m_color = Qt::black;
};
