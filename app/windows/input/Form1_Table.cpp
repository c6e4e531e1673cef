// The table of the point values: its button, and what the table asks of step ①.
#include "windows/input/Form1.h"

#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/PointTableWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

void Form1::createPointTable()
{
    // Below the canvas, beside the first row of the layout tools.
    m_pointTableButton = newButton(QStringLiteral("表で入力・確認"), 8160, 10560, 2175, 495);
    m_pointTableButton->setObjectName(QStringLiteral("PointTableButton"));
    m_pointTableButton->setEnabled(false);
    connect(m_pointTableButton, &QPushButton::clicked, this, &Form1::openPointTable);
    m_pointTable = new PointTableWindow(*this);
    // The table is usable exactly while the point entry is: the dose box tells.
    connectEnabledChange(Text11, [this] {
        m_pointTableButton->setEnabled(pointEntryOpen());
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

bool Form1::pointEntryOpen() const
{
    return Text11->isEnabled();
}

ValueGrid Form1::pointValues() const
{
    if (!Label5->isHidden())
        return ValueGrid();
    const SurveyRecord &survey = Survey();
    ValueGrid values(survey.PointCountX.toInt() + 1, survey.PointCountY.toInt() + 1);
    for (int j = 0; j < values.rows; ++j)
        for (int i = 0; i < values.columns; ++i)
            values.at(i, j) = survey.DoseGrid(1, 10 * i, 10 * j);
    return values;
}

void Form1::putPointValue(int i, int j, double value)
{
    SurveyRecord &survey = Survey();
    survey.DoseGrid(0, 10 * i, 10 * j) = value;
    survey.DoseGrid(1, 10 * i, 10 * j) = value;
    clearPointLabelArea(i, j);
    if (value >= 0)
        drawPointLabel(i, j, value);
    noteChange();
}

bool Form1::setUpEmptyGrid(int pointsX, int pointsY)
{
    const ValueGrid values = pointValues();
    const bool anyValue
        = std::any_of(values.values.begin(), values.values.end(), [](double v) { return v >= 0; });
    if (!Command1->isEnabled() || anyValue)
        return false;
    Text1->setText(QString::number(pointsX));
    Text2->setText(QString::number(pointsY));
    Command1_Click();
    return pointEntryOpen();
}
