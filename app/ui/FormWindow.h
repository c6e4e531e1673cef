#pragma once

#include "scene/Fonts.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

// Geometry in twips (1/1440 inch) as the windows are laid out; one screen pixel is 15 twips.
constexpr int TwipsPerPixel = 15;
constexpr int twipsToPixels(int twips)
{
    return (twips + (twips >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}

// Palette colours by number: 0 black, 8 grey RGB(128,128,128), 15 white.
QColor paletteColor(int index);
// The system colour of button faces.
QColor buttonFaceColor();
void setButtonColor(QPushButton *button, const QColor &color);

// The key code a key-down handler receives: EnterKeyCode for Enter, the upper-case letter or
// digit code for letters and digits, the Windows virtual-key code for the common editing keys,
// else 0.
int keyCodeOf(int qtKey);
constexpr int EnterKeyCode = 13;

// Base of every window of the program. Each window FormN derives from it, has a static
// FormN &instance() (see SingleWindow), creates its controls in its constructor and runs its
// load handler Form_Load() once, right after creation.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget *parent = nullptr);

    // The load-time handler, run once when the window is created.
    virtual void Form_Load() { }

    // Client area size in twips at scale 1. The window opens at the scale that fits the screen
    // (fitWindowScale) and can be resized and maximised: positions, sizes and fonts of every
    // control follow the window's size together, keeping the layout's proportions.
    void setClientSizeTwips(int width, int height);
    void centerOnScreen();
    // Screen pixels per layout pixel (1 = the layout's own size).
    double displayScale() const { return m_scale; }
    // A panel at the right edge of the client area, `width` pixels wide and of its full height;
    // the layout is shown in the room left of it. nullptr gives the layout the whole area again.
    void setSidePanel(QWidget *panel, int width);
    // Places a control inside its container (twips relative to the container). The geometry is
    // kept with the control and applied again at each new scale of its window.
    static void placeTwips(QWidget *control, int left, int top, int width, int height);
    // Places a control whose size follows its content (a label without a fixed size).
    static void placeTwips(QWidget *control, int left, int top);

    // A picture stretched over the whole client area.
    void setBackgroundPicture(const QPixmap &picture);

    // Calls handler(keyCode) on every key press in `control` (Enter gives EnterKeyCode); the key is still
    // delivered to the control.
    static void connectKeyDown(QWidget *control, std::function<void(int keyCode)> handler);
    // Calls handler() when `control` is clicked with the left mouse button (for text boxes).
    static void connectClick(QWidget *control, std::function<void()> handler);
    // Calls handler() when `control` loses the keyboard focus.
    static void connectLostFocus(QWidget *control, std::function<void()> handler);
    // Calls handler() whenever `control` is enabled or disabled.
    static void connectEnabledChange(QWidget *control, std::function<void()> handler);

protected:
    // Controls of this window, created and placed in one step (twips).
    QLabel *newLabel(const QString &text, int left, int top);
    QPushButton *newButton(const QString &caption, int left, int top, int width, int height);
    QLineEdit *newTextBox(int left, int top, int width, int height);
    // Makes this window a dialog of `owner`: modal over it, and hidden when the program hides the
    // owner, so that it never stays open (or acts) after its owner has gone.
    void becomeDialogOf(QWidget *owner);
    // Dialog keys for a window that is not a QDialog: Enter in any of `controls` presses
    // `button`, and Enter on a focused button presses that button.
    void makeDefaultButton(QPushButton *button, std::initializer_list<QWidget *> controls);
    // Esc in any control of the window presses `button` (the dialog's Cancel).
    void makeCancelButton(QPushButton *button);
    // Gives each control its object name, the name it has in the window's design, so that it
    // can be found with findChild (the tests drive the controls that way).
    static void nameControls(std::initializer_list<std::pair<QWidget *, const char *>> controls);

    // Called when the user closes the window with the title-bar close box; set cancel to keep
    // the window open. The default lets the window hide.
    virtual void Form_Unload(bool &cancel) { (void)cancel; }

    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows the layout at `scale`, centred in the client area: fonts first, then the geometry
    // of every control placed in twips (sizes that follow the content need the new fonts).
    // Shows the layout at `scale`, centred in the client area: fonts first, then the geometry
    // of every control placed in twips (sizes that follow the content need the new fonts).
    void applyScale(double scale);
    // The scale at which the layout fills the room the client area has for it.
    void fitLayout();
    int sideWidth() const { return m_sidePanel ? m_sideWidth : 0; }
    static void placeScaled(QWidget *control);

    QPixmap m_background;
    QSize m_designSize; // client size at scale 1; empty until setClientSizeTwips
    double m_scale = 1.0;
    QPoint m_origin; // where the layout's top-left corner lies in the client area
    QWidget *m_sidePanel = nullptr;
    int m_sideWidth = 0;
};

// The one instance of a window class, created (and its load handler run) on first use.
// get() during Form_Load already returns the new window, so a load handler may refer to it.
template <class Form> class SingleWindow {
public:
    static Form &get()
    {
        if (!slot()) {
            slot() = new Form();
            slot()->Form_Load();
        }
        return *slot();
    }
    static bool exists() { return slot() != nullptr; }
    // Destroys the window; the next get() creates it anew and runs its load handler again.
    static void destroy()
    {
        Form *form = slot();
        slot() = nullptr;
        if (form)
            form->deleteLater();
    }

private:
    static Form *&slot()
    {
        static Form *form = nullptr; // lives until the process ends, like every window
        return form;
    }
};
