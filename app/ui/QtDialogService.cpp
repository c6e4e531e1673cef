#include "ui/QtDialogService.h"

#include "ui/FolderInputDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

QMessageBox::StandardButton standardButtonOf(DialogAnswer answer)
{
    switch (answer) {
    case DialogAnswer::Ok:
        return QMessageBox::Ok;
    case DialogAnswer::Cancel:
        return QMessageBox::Cancel;
    case DialogAnswer::Yes:
        return QMessageBox::Yes;
    case DialogAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// QMessageBox wraps a text wider than about half the screen at any character boundary, and
// Japanese allows a break between any two characters ("していいで" / "すか？"). A label at
// least as wide as the text's widest line keeps every line whole. Past the widest box Qt allows
// (1000 pixels, less on small screens) the text wraps as before, room left for icon and margins.
void fitToText(QMessageBox &box, const QString &text)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A little more than the advance, so that rounding never pushes the last character onto a
    // line of its own.
    int width = widest + 2 * metrics.averageCharWidth();
    if (const QScreen *screen = box.screen()) {
        const int screenWidth = screen->availableGeometry().width();
        const int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        width = std::min(width, widestBox - 150);
    }
    label->setMinimumWidth(width);
}
}

DialogAnswer QtDialogService::showMessage(const QString &text, MessageStyle style, DialogAnswer defaultAnswer)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(programTitle());
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (style) {
    case MessageStyle::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::Ok:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageStyle::YesNo:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageStyle::OkCancel:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(standardButtonOf(defaultAnswer));
    fitToText(box, text);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return DialogAnswer::Yes;
    case QMessageBox::No:
        return DialogAnswer::No;
    case QMessageBox::Cancel:
        return DialogAnswer::Cancel;
    default:
        return style == MessageStyle::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
    }
}

QString QtDialogService::inputBox(const QString &prompt, const QString &title, const QString &proposed)
{
    bool accepted = false;
    const QString answer
        = QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, proposed, &accepted);
    return accepted ? answer : QString();
}

QString QtDialogService::folderBox(const QString &prompt, const QString &title, const QString &proposed)
{
    FolderInputDialog dialog(dialogParent(), prompt, title, proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.folder() : QString();
}

QString QtDialogService::saveFileName(
    QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent ? parent : dialogParent(), caption, proposedPath, filter);
}

QString QtDialogService::openFileName(
    QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent ? parent : dialogParent(), caption, folder, filter);
}

bool QtDialogService::choosePrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent ? parent : dialogParent());
    // Printing to a file proposes a file in the current folder, as the save dialogs do (the
    // dialog's own choice is the home folder unless the current folder lies inside it).
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (fileName && printer.outputFileName().isEmpty()) {
        QString name = QFileInfo(fileName->text()).fileName();
        if (name.isEmpty())
            name = (printer.docName().isEmpty() ? QStringLiteral("print") : printer.docName())
                + QStringLiteral(".pdf");
        fileName->setText(QDir::current().filePath(name));
    }
    return dialog.exec() == QDialog::Accepted;
}
