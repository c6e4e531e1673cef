/*
 * Builds a dialog with the prompt, a path box with a browse button beside it, and OK/Cancel
 * buttons. browse fills the box from a folder chooser. folder() returns whatever text the box
 * holds, typed or chosen, once the caller has run the dialog.
 */
#include "ui/FolderInputDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FolderInputDialog::FolderInputDialog(
    QWidget *parent, const QString &prompt, const QString &title, const QString &proposed)
    : QDialog(parent)
    , m_path(new QLineEdit(proposed, this))
{
    setWindowTitle(title);
    auto *browseButton = new QPushButton(QStringLiteral("参照..."), this);
    // Not auto-default, so focusing it never makes it the button that Enter presses.
    browseButton->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, &FolderInputDialog::browse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(m_path, 1);
    row->addWidget(browseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Wide enough for a path in the documents folder without scrolling.
    m_path->setMinimumWidth(m_path->fontMetrics().averageCharWidth() * 50);
}

QString FolderInputDialog::folder() const
{
    return m_path->text();
}

void FolderInputDialog::browse()
{
    // The chooser starts at the typed folder, or at the nearest folder above it that exists
    // (the proposed folder is usually not made yet).
    QString start = QDir::fromNativeSeparators(m_path->text().trimmed());
    // Drops one path level at a time until an existing folder is reached. The loop also stops when
    // path() gives back the same text, as for a root, so it cannot spin. Example:
    // C:/Users/me/New/Sub, with only C:/Users/me existing, ends at C:/Users/me.
    while (!start.isEmpty() && !QFileInfo(start).isDir() && start != QFileInfo(start).path())
        start = QFileInfo(start).path();
    // An empty result (cancel) leaves the box as it was; a chosen folder is shown with native
    // separators.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, windowTitle(), start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        m_path->setText(QDir::toNativeSeparators(chosen));
}
