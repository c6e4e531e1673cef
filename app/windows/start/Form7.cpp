/*
 * Builds the start window on a cork-board picture, with white cards, pin images and shadowed title
 * labels placed in twips, and routes its three buttons to a new survey, the data file window, or
 * the end of the program. Form_Load shows the date and creates the input, map and data file
 * windows hidden. begin chooses between showing this window, offering a recovery copy and opening
 * a survey named at start. The quit button and closing the window both end through exitProgram:
 * work files are deleted, the recovery copy is dropped, every top-level window is hidden and the
 * event loop exits.
 */
#include "windows/start/Form7.h"

#include "model/EngineTemporaries.h"
#include "model/RecoveryCopy.h"
#include "model/SurveyRecord.h"
#include "model/WorkFiles.h"
#include "ui/DialogService.h"
#include "windows/files/FilesIntents.h"
#include "windows/input/InputIntents.h"
#include "windows/map/MapIntents.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include <array>

namespace {
const QColor ButtonYellow(255, 255, 192);
constexpr int PinPixels = 32;

// Renders the SVG into a transparent square pixmap; the constructor calls this once and gives the
// same pixmap to all four pin labels.
QPixmap pushPinIcon()
{
    QPixmap pin(PinPixels, PinPixels);
    pin.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/startwindow/push_pin.svg"));
    QPainter painter(&pin);
    renderer.render(&painter);
    return pin;
}

QLabel *textLabel(QWidget *parent, const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// A card is a frame whose style sheet gives it a white fill and a one-pixel border in the given
// colour, written as its name (e.g. #808080 for grey).
QFrame *card(QWidget *parent, const QColor &border)
{
    auto *frame = new QFrame(parent);
    frame->setStyleSheet(
        QStringLiteral("QFrame { background: white; border: 1px solid %1; }").arg(border.name()));
    return frame;
}
}

Form7 &Form7::instance()
{
    return SingleWindow<Form7>::get();
}

Form7::Form7()
{
    Q_INIT_RESOURCE(startwindow);
    setWindowTitle(QStringLiteral("   Kelvo ： Ｘ線診療室内 散乱線分布図作成"));
    setClientSizeTwips(14985, 8820);
    setBackgroundPicture(QPixmap(QStringLiteral(":/startwindow/cork_board.jpg")));

    Shape2 = card(this, Qt::white);
    placeTwips(Shape2, 480, 360, 3735, 615);
    Label5 = textLabel(this, QString(), makeFont(QStringLiteral("メイリオ"), 14.25), Qt::black);
    placeTwips(Label5, 720, 480);

    Shape1 = card(this, QColor(128, 128, 128));
    placeTwips(Shape1, 2520, 2040, 9975, 3375);
    const QPixmap pin = pushPinIcon();
    // Each entry pairs the address of a member with its position in twips, so one loop creates,
    // fills and places all four pin labels.
    const std::array<std::pair<QLabel **, QPoint>, 4> pins = { {
        { &Picture1, { 2760, 2160 } },
        { &Picture3, { 11880, 2160 } },
        { &Picture2, { 2760, 4680 } },
        { &Picture4, { 11880, 4680 } },
    } };
    for (const auto &[picture, position] : pins) {
        *picture = new QLabel(this);
        (*picture)->setPixmap(pin);
        placeTwips(*picture, position.x(), position.y(), 480, 480);
    }

    // The red copies lie 30 twips off and below the yellow ones, as their shadows.
    const QFont productFont = makeFont(QStringLiteral("Times New Roman"), 24);
    // Each red label is created before its yellow twin; Qt stacks later siblings on top, so the
    // yellow text is drawn over the red.
    Label4 = textLabel(this, QStringLiteral("Kelvo"), productFont, Qt::red);
    placeTwips(Label4, 3330, 2610, 8310, 555);
    Label3 = textLabel(this, QStringLiteral("Kelvo"), productFont, Qt::yellow);
    placeTwips(Label3, 3360, 2640, 8310, 555);
    const QFont titleFont = makeFont(QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"), 27.75);
    Label2 = textLabel(this, QStringLiteral("X線診療室内 散乱線分布図作成"), titleFont, Qt::red);
    placeTwips(Label2, 3600, 3360, 7800, 555);
    Label1 = textLabel(this, QStringLiteral("X線診療室内 散乱線分布図作成"), titleFont, Qt::yellow);
    placeTwips(Label1, 3600, 3330, 7800, 555);

    const QFont buttonFont = makeFont(QStringLiteral("メイリオ"), 14.25);
    Command3 = newButton(QStringLiteral("散乱線分布図 新規作成"), 2400, 6600, 3615, 855);
    Command4 = newButton(QStringLiteral("散乱線分布図 検索・修正"), 6480, 6600, 3615, 855);
    Command5 = newButton(QStringLiteral("終　了"), 10560, 6600, 2175, 855);
    Command5->setToolTip(QStringLiteral("   ---  Bye  ---   "));
    for (QPushButton *button : { Command3, Command4, Command5 }) {
        button->setFont(buttonFont);
        setButtonColor(button, ButtonYellow);
    }

    nameControls({
        { Shape2, "Shape2" },
        { Label5, "Label5" },
        { Shape1, "Shape1" },
        { Picture1, "Picture1" },
        { Picture3, "Picture3" },
        { Picture2, "Picture2" },
        { Picture4, "Picture4" },
        { Label4, "Label4" },
        { Label3, "Label3" },
        { Label2, "Label2" },
        { Label1, "Label1" },
        { Command3, "Command3" },
        { Command4, "Command4" },
        { Command5, "Command5" },
    });

    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form7::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form7::Command5_Click);
}

void Form7::Form_Load()
{
    // Label5 was created empty and placed without a size, so adjustSize fits it to the date text
    // set here.
    Label5->setText(dateLine(QDate::currentDate()));
    Label5->adjustSize();
    // Creating these three here means they exist (hidden) from program start.
    prepareInputWindow();
    prepareMapWindow();
    prepareDataFileWindow();
}

QString Form7::dateLine(const QDate &date)
{
    // The arguments fill %1, %2 and %3 in order; month and day are zero-padded to two digits and
    // the year to four, so month 3 gives "03".
    return QStringLiteral("今日は %1-%2-%3 です")
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

void Form7::Command3_Click()
{
    startNewSurveyInInput();
    // The window is only hidden; returnToStart shows it again when another window hands back
    // control.
    hide();
}

void Form7::Command4_Click()
{
    openDataFileWindow();
    hide();
}

void Form7::begin(const QString &surveyPath)
{
    // With a path, this window stays hidden unless the survey fails to open. It is centred in both
    // cases, before any later show.
    const bool opening = !surveyPath.isEmpty();
    if (!opening)
        show();
    centerOnScreen();
    // A restored copy is work that was never saved: it goes before the file asked for.
    if (offerRecovery())
        return;
    // A survey that cannot be opened falls back to this window, as a start without a path does.
    if (opening && !openSurveyAsDataFileWindow(surveyPath))
        show();
}

bool Form7::offerRecovery()
{
    // Without a copy nothing is asked, and begin goes on to the requested survey or this window.
    if (!RecoveryCopy::exists())
        return false;
    if (Dialogs().message(
            QStringLiteral(" 前回終了時の入力データがあります。復元しますか？ "), MessageStyle::YesNo)
        != DialogAnswer::Yes) {
        // Answering No deletes the copy, so it is not offered again at the next start.
        RecoveryCopy::remove();
        return false;
    }
    // A copy that does not read cannot be restored now or later: it goes after the message.
    if (const FileResult result = RecoveryCopy::read(Survey()); !result) {
        Dialogs().message(
            QStringLiteral(" 前回終了時の入力データを復元できませんでした。%1 ").arg(result.error),
            MessageStyle::Warning);
        RecoveryCopy::remove();
        return false;
    }
    // Only a copy read successfully into Survey() reaches the input window; returning true makes
    // begin skip the requested survey.
    resumeInputFromRecord();
    hide();
    return true;
}

void Form7::deleteWorkFiles(const QDir &directory)
{
    // Exactly the names kelvo and the engine write: a user's "TEMP.DAT" or "b2f.DAT" stays.
    // QFile::remove unlinks the name: a link planted under a work name goes, its target stays.
    for (const QString &workFile : WorkFiles::All)
        QFile::remove(directory.filePath(workFile));
    // The engine's leftover temporary files are removed by EngineTemporaries' own rule, after the
    // named work files.
    EngineTemporaries::removeStale(directory);
}

void Form7::Command5_Click()
{
    exitProgram();
}

void Form7::Form_Unload(bool &cancel)
{
    // Closing this window is never refused; it ends the program exactly as the quit button does.
    cancel = false;
    exitProgram();
}

void Form7::exitProgram()
{
    // Work files are deleted from the current directory, where the program runs.
    deleteWorkFiles(QDir::current());
    // A normal end: the survey's recovery copy is not offered at the next start.
    dropInputRecoveryCopy();
    // Every window goes at once; the other windows' close handlers are not run.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    // Leaves the event loop with status 0 once every top-level window is hidden.
    QCoreApplication::exit(0);
}
