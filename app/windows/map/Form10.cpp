#include "windows/map/Form10.h"

#include "ui/Canvas.h"
#include "windows/map/LayoutOverlayStyle.h"

namespace {

constexpr int PageMargin = 120;
constexpr int PageWidth = 13215;
// The map's part of the page, and the page's height in the proportions of A4 (210 × 297 mm).
constexpr int MapHeight = 12495;
constexpr int PageHeight = PageWidth * 297 / 210;

} // namespace

Form10 &Form10::instance()
{
    return SingleWindow<Form10>::get();
}

Form10::Form10()
{
    setWindowTitle(QStringLiteral("　散乱線分布図"));
    setClientSizeTwips(PageWidth + 2 * PageMargin, PageHeight + 2 * PageMargin);
    Picture1 = new Canvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, PageMargin, PageMargin, PageWidth, PageHeight);
    // The survey's scale spans the map; the sheet below continues it.
    Picture1->setScaleSpan(twipsToPixels(MapHeight));
    Picture1->setImageDpi(PageDpi);
    Picture1->setBackgroundColor(Qt::white);
    Picture1->setForeColor(Qt::black);
    Picture1->setFontName(QStringLiteral("メイリオ"));

    styleLayoutOverlay(*Picture1, { QColor(128, 128, 128), 3, 2 });
}

void Form10::setPlainPage(bool plain)
{
    Picture1->setPrintedHeight(plain ? twipsToPixels(MapHeight) : 0);
}
