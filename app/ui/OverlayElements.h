#pragma once

#include <QColor>
#include <QString>

#include <functional>

// Overlay elements: objects placed on a canvas in its user units that lie above everything
// painted into the canvas image and are not affected by clearing it (the room plan). Every
// setter tells the owning canvas to repaint.
class OverlayElement {
public:
    virtual ~OverlayElement() = default;
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { assign(visible_, visible); }

    // Set by the owning canvas; called after every change.
    void setChangeNotifier(std::function<void()> notifier) { notify_ = std::move(notifier); }

protected:
    template <class T> void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        if (notify_)
            notify_();
    }

private:
    bool visible_ = true;
    std::function<void()> notify_;
};

enum class OverlayShapeKind { Rectangle, Ellipse, Circle };

// A rectangle, an ellipse inscribed in its box, or a circle (diameter = the smaller side,
// centred in the box). Border widths are in screen pixels.
class OverlayShape : public OverlayElement {
public:
    OverlayShapeKind kind() const { return kind_; }
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    QColor borderColor() const { return borderColor_; }
    int borderWidth() const { return borderWidth_; }
    bool isFilled() const { return filled_; }
    QColor fillColor() const { return fillColor_; }

    void setKind(OverlayShapeKind kind) { assign(kind_, kind); }
    void setLeft(double left) { assign(left_, left); }
    void setTop(double top) { assign(top_, top); }
    void setWidth(double width) { assign(width_, width); }
    void setHeight(double height) { assign(height_, height); }
    void setBounds(double left, double top, double width, double height)
    {
        setLeft(left);
        setTop(top);
        setWidth(width);
        setHeight(height);
    }
    void setBorderColor(const QColor &color) { assign(borderColor_, color); }
    void setBorderWidth(int pixels) { assign(borderWidth_, pixels); }
    void setFilled(bool filled) { assign(filled_, filled); }
    void setFillColor(const QColor &color) { assign(fillColor_, color); }

private:
    OverlayShapeKind kind_ = OverlayShapeKind::Rectangle;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    QColor borderColor_ = Qt::black;
    int borderWidth_ = 1;
    bool filled_ = false;
    QColor fillColor_ = Qt::black;
};

// A line segment from (x1, y1) to (x2, y2); width in screen pixels.
class OverlayLine : public OverlayElement {
public:
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    QColor color() const { return color_; }
    int width() const { return width_; }

    void setX1(double x) { assign(x1_, x); }
    void setY1(double y) { assign(y1_, y); }
    void setX2(double x) { assign(x2_, x); }
    void setY2(double y) { assign(y2_, y); }
    void setPoints(double x1, double y1, double x2, double y2)
    {
        setX1(x1);
        setY1(y1);
        setX2(x2);
        setY2(y2);
    }
    void setColor(const QColor &color) { assign(color_, color); }
    void setWidth(int pixels) { assign(width_, pixels); }

private:
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    QColor color_ = Qt::black;
    int width_ = 1;
};

// One line of text without background; (left, top) is the top-left corner of the text.
// The font name may be a Windows name ("メイリオ"); the canvas maps it to an installed font.
class OverlayLabel : public OverlayElement {
public:
    double left() const { return left_; }
    double top() const { return top_; }
    QString text() const { return text_; }
    QString fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool isBold() const { return bold_; }
    QColor color() const { return color_; }

    void setLeft(double left) { assign(left_, left); }
    void setTop(double top) { assign(top_, top); }
    void setText(const QString &text) { assign(text_, text); }
    void setFontName(const QString &name) { assign(fontName_, name); }
    void setFontSize(double points) { assign(fontSize_, points); }
    void setBold(bool bold) { assign(bold_, bold); }
    void setColor(const QColor &color) { assign(color_, color); }

private:
    double left_ = 0;
    double top_ = 0;
    QString text_;
    QString fontName_ = QStringLiteral("メイリオ");
    double fontSize_ = 9;
    bool bold_ = false;
    QColor color_ = Qt::black;
};
