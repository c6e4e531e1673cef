#include "ui/FormWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

QColor paletteColor(int index)
{
    switch (index) {
    case 8:
        return QColor(128, 128, 128);
    case 15:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

QColor buttonFaceColor()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

void setButtonColor(QPushButton *button, const QColor &color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    button->setPalette(palette);
}

int keyCodeOf(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // Qt uses the same codes as the upper-case ASCII characters
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKeyCode;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

namespace {
// Forwards one kind of event of a control to a handler without consuming it.
class EventForwarder : public QObject {
public:
    EventForwarder(QObject *control, std::function<void(QEvent *)> handler)
        : QObject(control)
        , m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_handler(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_handler;
};
}

FormWindow::FormWindow(QWidget *parent)
    : QWidget(parent)
{
    setFont(makeFont(QStringLiteral("メイリオ"), 9));
}

void FormWindow::setClientSizeTwips(int width, int height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void FormWindow::centerOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void FormWindow::placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void FormWindow::placeTwips(QWidget *control, int left, int top)
{
    control->adjustSize();
    control->move(twipsToPixels(left), twipsToPixels(top));
}

QLabel *FormWindow::newLabel(const QString &text, int left, int top)
{
    auto *label = new QLabel(text, this);
    placeTwips(label, left, top);
    return label;
}

QPushButton *FormWindow::newButton(const QString &caption, int left, int top, int width, int height)
{
    auto *button = new QPushButton(caption, this);
    placeTwips(button, left, top, width, height);
    return button;
}

QLineEdit *FormWindow::newTextBox(int left, int top, int width, int height)
{
    auto *box = new QLineEdit(this);
    placeTwips(box, left, top, width, height);
    return box;
}

void FormWindow::becomeDialogOf(QWidget *owner)
{
    setParent(owner, Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    // A minimized owner hides spontaneously and comes back with its dialog still open.
    new EventForwarder(owner, [dialog = QPointer<FormWindow>(this)](QEvent *event) {
        if (dialog && event->type() == QEvent::Hide && !event->spontaneous())
            dialog->hide();
    });
}

void FormWindow::makeDefaultButton(QPushButton *button, std::initializer_list<QWidget *> controls)
{
    for (QPushButton *each : findChildren<QPushButton *>())
        each->setAutoDefault(true);
    button->setDefault(true);
    for (QWidget *control : controls)
        connectKeyDown(control, [button](int keyCode) {
            if (keyCode == EnterKeyCode && button->isEnabled())
                button->click();
        });
}

void FormWindow::nameControls(std::initializer_list<std::pair<QWidget *, const char *>> controls)
{
    for (const auto &[control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

void FormWindow::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void FormWindow::connectKeyDown(QWidget *control, std::function<void(int keyCode)> handler)
{
    new EventForwarder(control, [handler = std::move(handler)](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            handler(keyCodeOf(static_cast<QKeyEvent *>(event)->key()));
    });
}

void FormWindow::connectClick(QWidget *control, std::function<void()> handler)
{
    new EventForwarder(control, [handler = std::move(handler)](QEvent *event) {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            handler();
    });
}

void FormWindow::connectLostFocus(QWidget *control, std::function<void()> handler)
{
    new EventForwarder(control, [handler = std::move(handler)](QEvent *event) {
        if (event->type() == QEvent::FocusOut)
            handler();
    });
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    if (m_background.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_background);
}
