// "掲示用印刷…": the sheet posted at the room, drawn afresh from the map and printed on A4
// landscape.
#include "windows/map/Form5.h"

#include "model/SurveyRecord.h"
#include "scene/PostingSheet.h"
#include "windows/map/SheetPrinter.h"

#include <QPushButton>

void Form5::createPostingButton()
{
    // Between the map and "散乱線分布画像保存", beside the page option over "散乱線分布図印刷".
    PostingButton = newButton(QStringLiteral("掲示用印刷…"), 14160, 10230, 2655, 330);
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
