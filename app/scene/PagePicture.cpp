#include "scene/PagePicture.h"

#include "scene/LayoutOverlayStyle.h"

#include <QSize>

namespace {

// The page in layout pixels (1/96 inch): 881 wide, in the proportions of A4 (210 × 297 mm), and
// the map's part of it at the top.
constexpr int PageWidth = 881;
constexpr int PageHeight = 1246;
constexpr int MapHeight = 833;

} // namespace

void setUpPaperPicture(CanvasPicture &picture, QSize layoutSize, double scaleSpan, double dpi)
{
    picture.setLayoutSize(layoutSize);
    picture.setScaleSpan(scaleSpan);
    picture.setImageDpi(dpi);
    picture.setBackgroundColor(Qt::white);
    picture.setForeColor(Qt::black);
    picture.setFontName(QStringLiteral("メイリオ"));
    styleLayoutOverlay(picture, { QColor(128, 128, 128), 3, 2 });
}

PagePicture::PagePicture(bool replayOnly)
{
    m_picture.setReplayOnly(replayOnly);
    // The survey's scale spans the map; the sheet below continues it.
    setUpPaperPicture(m_picture, QSize(PageWidth, PageHeight), MapHeight, PageDpi);
}

void PagePicture::setSurveyFontSize(double points, double textScale)
{
    m_picture.setFontSize(textScale * points);
    for (PlanElement note : PlanNotes)
        m_picture.label(note).setFontSize(1.25 * points);
}

void PagePicture::setPlain(bool plain)
{
    m_plain = plain;
    m_picture.setPrintedHeight(plain ? MapHeight : 0);
}

void PagePicture::paintImages()
{
    m_picture.setReplayOnly(false);
    for (const auto &page : m_following)
        page->setReplayOnly(false);
}

std::vector<const CanvasPicture *> PagePicture::followingPages() const
{
    std::vector<const CanvasPicture *> pages;
    for (const auto &page : m_following)
        pages.push_back(page.get());
    return pages;
}
