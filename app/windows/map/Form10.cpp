#include "windows/map/Form10.h"

#include "ui/Canvas.h"
#include "windows/map/LayoutOverlayStyle.h"

Form10 &Form10::instance()
{
    return SingleWindow<Form10>::get();
}

Form10::Form10()
{
    setWindowTitle(QStringLiteral("　散乱線分布図"));
    setClientSizeTwips(13455, 12735);
    Picture1 = new Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 120, 120, 13215, 12495);
    Picture1->setImageDpi(PageDpi);
    Picture1->setBackgroundColor(Qt::white);
    Picture1->setForeColor(Qt::black);
    Picture1->setFontName(QStringLiteral("メイリオ"));

    styleLayoutOverlay(*Picture1, { QColor(128, 128, 128), 3, 2 });
}
