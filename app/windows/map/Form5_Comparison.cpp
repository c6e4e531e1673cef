// "比較…": the ratio map of the survey shown ÷ another saved survey of the same grid, in a window
// of its own.
#include "windows/map/Form5.h"

#include "model/SurveyRecord.h"
#include "ui/DialogService.h"
#include "windows/map/ComparisonWindow.h"
#include "windows/map/MapComparison.h"

#include <QDir>
#include <QPushButton>

void Form5::createCompareButton()
{
    // In the row below the map, after "補間格子をCSVで保存…".
    CompareButton = newButton(QStringLiteral("比較…"), 10170, 10230, 890, 330);
    CompareButton->setObjectName(QStringLiteral("CompareButton"));
    CompareButton->setAutoDefault(true);
    connect(CompareButton, &QPushButton::clicked, this, &Form5::CompareButton_Click);
}

void Form5::CompareButton_Click()
{
    const QString path = Dialogs().openFileName(this, QStringLiteral("比較する散乱線分布データ"),
        QDir::currentPath(), QStringLiteral("散乱線分布データ (*.kvd *.bnp)"));
    if (path.isEmpty())
        return;
    // Both surveys refined as the "形状保存補間" box says.
    OpenedComparison opened = openComparison(Survey(), path, chosenMethod());
    if (!opened.ratio) {
        Dialogs().message(opened.error, MessageStyle::Warning);
        return;
    }
    if (!opened.warnings.isEmpty())
        Dialogs().message(opened.warnings.join(QLatin1Char('\n')), MessageStyle::Ok);
    // One comparison at a time: a new one replaces the window of the last.
    if (m_comparisonWindow)
        m_comparisonWindow->deleteLater();
    m_comparisonWindow = new ComparisonWindow(std::move(opened.ratio), std::move(opened.comparison));
    // Closed, the window and its grids go.
    m_comparisonWindow->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_comparisonWindow, &QObject::destroyed, this, [this](QObject *gone) {
        if (gone == m_comparisonWindow)
            m_comparisonWindow = nullptr;
    });
    m_comparisonWindow->show();
}
