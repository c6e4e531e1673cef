/*
 * Lays out windows from twips positions. Each control keeps its twips rectangle as a property and
 * is placed again at the window's current scale, which follows the window's size. The layout is
 * centred in the area left of an optional right-hand side panel. Fonts and content-sized minimum
 * widths are rescaled from remembered design values, so repeated scaling does not compound. The
 * file also maps Qt keys to key codes and hooks control events to callbacks through event filters
 * that pass every event on.
 */
#include "ui/FormWindow.h"

#include "ui/Canvas.h"
#include "ui/WindowScale.h"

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

#include <cmath>

// Only indices 8 and 15 have colours of their own; every other index, a negative one included,
// gives black.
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

// Changes only the button role of the button's own palette, keeping its other colours.
void setButtonColor(QPushButton *button, const QColor &color)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    button->setPalette(palette);
}

// Letters and digits keep Qt's code. The keys listed below map to fixed codes, and any other key
// maps to 0.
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
    // Parented to the control, so the filter is deleted with it. eventFilter returns false, so the
    // control still gets every event whatever the handler does.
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
    // Set as the window's own font (WA_SetFont), so applyScale rescales it along with the
    // controls.
    setFont(makeFont(QStringLiteral("メイリオ"), 9));
}

namespace {
// The twips geometry a control was placed with; a negative width means "sized by its content".
const char *const TwipsGeometry = "kelvoTwipsGeometry";
// A window can be made this much smaller than its layout, not less.
constexpr double SmallestScale = 0.5;

int scaledPixels(int twips, double scale)
{
    // At scale 1 this goes through twipsToPixels, so a window at its layout size gets exactly the
    // layout's pixels; other scales round twips * scale / TwipsPerPixel.
    if (scale == 1.0)
        return twipsToPixels(twips); // the layout's exact pixels
    return static_cast<int>(std::lround(twips * scale / TwipsPerPixel));
}

const FormWindow *formOf(const QWidget *control)
{
    // Starts at the parent, so a form never finds itself; returns null when no ancestor is a
    // FormWindow.
    for (const QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto *form = qobject_cast<const FormWindow *>(parent))
            return form;
    }
    return nullptr;
}

// The value the window's code gave a control (a font size, a minimum width), remembered beside
// the value shown at the window's scale: a value set anew by the code is told apart from the
// one scaled here and becomes the new design value.
double designValue(QWidget *widget, const char *name, double current)
{
    const QByteArray shownName = QByteArray("kelvoShown") + name;
    const QByteArray designName = QByteArray("kelvoDesign") + name;
    const QVariant shown = widget->property(shownName.constData());
    // A current value that differs from the one last shown here, or with none shown yet, was set
    // by the window's code and becomes the design value. Example: 9 pt shown at scale 0.8 is 7.2.
    // The next call sees 7.2, which equals the shown value, so 9 is kept and scaled again instead
    // of 7.2.
    if (!shown.isValid() || shown.toDouble() != current)
        widget->setProperty(designName.constData(), current);
    return widget->property(designName.constData()).toDouble();
}

void rememberShown(QWidget *widget, const char *name, double shown)
{
    widget->setProperty((QByteArray("kelvoShown") + name).constData(), shown);
}

void scaleOwnFont(QWidget *widget, double scale)
{
    // A control that inherits its font follows its parent's, which is already scaled; scaling it
    // as well would apply the scale twice.
    if (!widget->testAttribute(Qt::WA_SetFont))
        return;
    const double design = designValue(widget, "PointSize", widget->font().pointSizeF());
    // A font sized in pixels reports a point size of -1, so it is left as it is.
    if (design <= 0)
        return;
    QFont font = widget->font();
    font.setPointSizeF(design * scale);
    widget->setFont(font);
    // The size is read back from the font rather than taken as design * scale, so designValue's
    // next comparison sees exactly what the font holds.
    rememberShown(widget, "PointSize", font.pointSizeF());
}

// A control sized by its content keeps a minimum width of the layout's proportions.
void scaleMinimumWidth(QWidget *widget, double scale)
{
    const double design = designValue(widget, "MinimumWidth", widget->minimumWidth());
    // Rounded to whole pixels before it is remembered, so the next comparison matches the integer
    // minimum width.
    const int shown = static_cast<int>(std::lround(design * scale));
    widget->setMinimumWidth(shown);
    rememberShown(widget, "MinimumWidth", shown);
}
}

void FormWindow::setClientSizeTwips(int width, int height)
{
    m_designSize = QSize(twipsToPixels(width), twipsToPixels(height));
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Starts at the scale fitWindowScale picks for the primary screen's free area, or 1 without a
    // screen.
    const double scale = screen ? fitWindowScale(screen->availableGeometry().size(), m_designSize) : 1.0;
    // The window may shrink to half the layout; ceil keeps the minimum at or above half, so a
    // 601-pixel-wide layout gets 301.
    setMinimumSize(QSize(static_cast<int>(std::ceil(m_designSize.width() * SmallestScale)),
        static_cast<int>(std::ceil(m_designSize.height() * SmallestScale))));
    resize(QSize(static_cast<int>(std::lround(m_designSize.width() * scale)),
        static_cast<int>(std::lround(m_designSize.height() * scale))));
    // Called directly so the controls are placed at once, not only when a resize event arrives.
    applyScale(scale);
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitLayout();
}

void FormWindow::setSidePanel(QWidget *panel, int width)
{
    m_sidePanel = panel;
    m_sideWidth = panel ? width : 0;
    fitLayout();
}

void FormWindow::fitLayout()
{
    // Without a layout size (setClientSizeTwips not yet called, or a zero dimension) nothing is
    // scaled, and the division below never sees zero.
    if (m_designSize.isEmpty())
        return;
    // The room is held at 1 or more, so a side panel as wide as the window cannot make the scale
    // zero or negative.
    const double room = std::max(1, width() - sideWidth());
    // The tighter of the two fits, so the whole layout stays visible in its proportions. Room
    // 800x450 for a 640x480 layout gives min(1.25, 0.9375) = 0.9375.
    applyScale(std::min(room / m_designSize.width(), double(height()) / m_designSize.height()));
}

void FormWindow::applyScale(double scale)
{
    m_scale = scale;
    // Centres the scaled layout left of the side panel. In the example above, 640 at 0.9375 is 600
    // wide, so x is (800 - 600) / 2 = 100 and y is 0.
    m_origin
        = QPoint((width() - sideWidth() - static_cast<int>(std::lround(m_designSize.width() * scale))) / 2,
            (height() - static_cast<int>(std::lround(m_designSize.height() * scale))) / 2);
    // All descendants, not only direct children. Every font is scaled before any control is
    // placed, so adjustSize measures content-sized controls with their new fonts.
    const QList<QWidget *> controls = findChildren<QWidget *>();
    scaleOwnFont(this, scale);
    for (QWidget *control : controls)
        scaleOwnFont(control, scale);
    for (QWidget *control : controls)
        placeScaled(control);
    if (m_sidePanel)
        m_sidePanel->setGeometry(width() - m_sideWidth, 0, m_sideWidth, height());
}

void FormWindow::placeScaled(QWidget *control)
{
    const QVariant stored = control->property(TwipsGeometry);
    // A control never placed in twips stays where it is.
    if (!stored.isValid())
        return;
    const QRect twips = stored.toRect();
    const FormWindow *form = formOf(control);
    const double scale = form ? form->m_scale : 1.0;
    // A control takes the scale of its nearest form. Only the form's direct children get the
    // centring origin; deeper controls are placed within their own parent.
    const QPoint origin = form && control->parentWidget() == form ? form->m_origin : QPoint();
    const QPoint topLeft
        = origin + QPoint(scaledPixels(twips.left(), scale), scaledPixels(twips.top(), scale));
    // Sized by its content: its minimum width is scaled, it sizes itself to its content, and only
    // the position comes from the twips.
    if (twips.width() < 0) {
        scaleMinimumWidth(control, scale);
        control->adjustSize();
        control->move(topLeft);
        return;
    }
    // A canvas keeps its picture at the unscaled layout size; only its display is scaled.
    if (auto *canvas = qobject_cast<Canvas *>(control))
        canvas->setDisplayScale(scale, QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height())));
    // A picture made for its box (a pin, an arrow) grows and shrinks with the box.
    if (auto *picture = qobject_cast<QLabel *>(control); picture && !picture->pixmap().isNull())
        picture->setScaledContents(true);
    // Each edge is scaled separately, so rounding can differ from the layout by a pixel.
    control->setGeometry(
        QRect(topLeft, QSize(scaledPixels(twips.width(), scale), scaledPixels(twips.height(), scale))));
}

void FormWindow::centerOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame geometry is used so the title bar and borders count in the centring.
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void FormWindow::placeTwips(QWidget *control, int left, int top, int width, int height)
{
    // The twips rectangle stays on the control, so each later rescale places it from the layout
    // rather than from its current pixels.
    control->setProperty(TwipsGeometry, QRect(left, top, width, height));
    placeScaled(control);
}

void FormWindow::placeTwips(QWidget *control, int left, int top)
{
    // A width of -1 marks the control as sized by its content.
    control->setProperty(TwipsGeometry, QRect(left, top, -1, -1));
    placeScaled(control);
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
    // Qt::Dialog makes it a separate window owned by owner; WindowModal blocks input to that owner
    // while it is shown.
    setParent(owner, Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    // A minimized owner hides spontaneously and comes back with its dialog still open.
    new EventForwarder(owner, [dialog = QPointer<FormWindow>(this)](QEvent *event) {
        // Only a hide made by the program hides the dialog too; a spontaneous hide such as
        // minimizing is ignored. QPointer covers a dialog deleted before its owner.
        if (dialog && event->type() == QEvent::Hide && !event->spontaneous())
            dialog->hide();
    });
}

void FormWindow::makeDefaultButton(QPushButton *button, std::initializer_list<QWidget *> controls)
{
    // Every button that exists now becomes auto-default and this one becomes the default. The
    // listed controls also click it on Enter while it is enabled.
    for (QPushButton *each : findChildren<QPushButton *>())
        each->setAutoDefault(true);
    button->setDefault(true);
    for (QWidget *control : controls)
        connectKeyDown(control, [button](int keyCode) {
            if (keyCode == EnterKeyCode && button->isEnabled())
                button->click();
        });
}

void FormWindow::makeCancelButton(QPushButton *button)
{
    constexpr int EscapeKeyCode = 27;
    // Every focusable descendant existing at this call gets the handler, so Escape clicks the
    // button wherever the focus is.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        connectKeyDown(control, [button](int keyCode) {
            if (keyCode == EscapeKeyCode && button->isEnabled())
                button->click();
        });
    }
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
        // Only key presses reach the handler, as keyCodeOf's code; any key it doesn't map arrives
        // as 0.
        if (event->type() == QEvent::KeyPress)
            handler(keyCodeOf(static_cast<QKeyEvent *>(event)->key()));
    });
}

void FormWindow::connectClick(QWidget *control, std::function<void()> handler)
{
    new EventForwarder(control, [handler = std::move(handler)](QEvent *event) {
        // Fires on the left button's release, with no check of where the pointer is.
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

void FormWindow::connectEnabledChange(QWidget *control, std::function<void()> handler)
{
    new EventForwarder(control, [handler = std::move(handler)](QEvent *event) {
        if (event->type() == QEvent::EnabledChange)
            handler();
    });
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    // The close goes ahead unless Form_Unload sets cancel, in which case the window stays open.
    Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    // Without a picture the window paints as a plain widget. With one, the picture is stretched,
    // smoothed, over the whole window whatever its proportions.
    if (m_background.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_background);
}
