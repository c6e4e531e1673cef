// The table of the point values: its button, and what the table asks of step ①.
#include "windows/input/Form1.h"

#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/PointTableWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

void Form1::createPointTable()
{
    // Below the canvas, beside the first row of the layout tools.
    m_pointTableButton = newButton(QStringLiteral("表で入力・確認"), 8160, 10560, 2175, 495);
    m_pointTableButton->setObjectName(QStringLiteral("PointTableButton"));
    m_pointTableButton->setEnabled(false);
    connect(m_pointTableButton, &QPushButton::clicked, this, &Form1::openPointTable);
    // Undo and redo of the point values from anywhere in the window; a text box keeps the keys for
    // its own text.
    auto *undo = new QShortcut(this);
    undo->setKeys(QKeySequence::Undo);
    connect(undo, &QShortcut::activated, this, [this] { undoPointStep(false); });
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    auto *redo = new QShortcut(this);
    redo->setKeys(redoKeys);
    connect(redo, &QShortcut::activated, this, [this] { undoPointStep(true); });
    m_pointTable = new PointTableWindow(*this);
    // The table is usable exactly while the point entry of step ① is open, also after the walk.
    m_walk.addListener([this](const PointWalk::Update &update) {
        if (update.openChanged)
            m_pointTable->updateEditable();
    });
}

void Form1::openPointTable()
{
    if (!pointEntryOpen())
        return;
    openPointCommands();
    m_pointTable->present();
}

void Form1::undoPointStep(bool redo)
{
    if (!pointEntryOpen())
        return;
    if (redo)
        m_walk.redo();
    else
        m_walk.undo();
}

bool Form1::pointEntryOpen() const
{
    return hasGridSetUp() && m_walk.isOpen();
}

QRect Form1::canvasScreenArea() const
{
    return QRect(Picture1->mapToGlobal(QPoint(0, 0)), Picture1->size());
}

ValueGrid Form1::pointValues() const
{
    return m_walk.values();
}

bool Form1::setUpEmptyGrid(int pointsX, int pointsY)
{
    if (!Command1->isEnabled() || m_walk.grid().anyValue())
        return false;
    Text1->setText(QString::number(pointsX));
    Text2->setText(QString::number(pointsY));
    Command1_Click();
    return pointEntryOpen();
}
