#include "ui/QtDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}
}

DialogAnswer QtDialogService::message(const QString &text, MessageStyle style)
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
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageStyle::OkCancel:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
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
