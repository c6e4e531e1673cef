// "掲示用印刷…": the sheet posted at the room, drawn afresh from the map and printed on A4
// landscape.
#include "windows/map/Form5.h"

#include "model/SurveyRecord.h"
#include "scene/PostingSheet.h"
#include "windows/map/SheetPrinter.h"

#include <QPushButton>

void Form5::createPostingButton()
{
    // In the row below the map, after the page option it shares the printing with.
    PostingButton = newButton(QStringLiteral("掲示用印刷…"), 12740, 10230, 1400, 330);
    PostingButton->setObjectName(QStringLiteral("PostingButton"));
    PostingButton->setAutoDefault(true);
    connect(PostingButton, &QPushButton::clicked, this, &Form5::PostingButton_Click);
}

void Form5::PostingButton_Click()
{
    SheetPrinter printer(QStringLiteral("掲示用"), QPageLayout::Landscape, QStringLiteral("掲示用の用紙"));
    if (!printer.choose(this))
        return;
    PostingSheet sheet;
    composePostingSheet(sheet, Survey(), m_composer.scene(), m_pageOptions, resultsLoaded());
    printer.print({ &sheet.picture() });
}
