#pragma once

#include "scene/CanvasPicture.h"
#include "scene/PageLegend.h"

#include <memory>
#include <vector>

// A picture for paper: `layoutSize` in layout pixels, the survey's scale spanning `scaleSpan` of
// its height, its image at `dpi`, black on white in the page's font, the room plan in the grey
// outlines of paper.
void setUpPaperPicture(CanvasPicture &picture, QSize layoutSize, double scaleSpan, double dpi);

// The printed page: an A4 portrait picture at 300 dpi with the map at its top and, below it, the
// sheet with the title block, the legend with values, the scale bar and the method line. The
// survey's scale spans the map; the sheet continues it. A plain page prints the map alone, at
// the size the page had before the sheet was added. Printing and page files take `picture`.
class PagePicture {
public:
    // Resolution of the page image: sharp enough for paper.
    static constexpr double PageDpi = 300;

    // `replayOnly`: the page is only ever replayed (a PDF or SVG file, the booklet) and paints no
    // page image (CanvasPicture::setReplayOnly).
    explicit PagePicture(bool replayOnly = false);

    CanvasPicture &picture() { return m_picture; }
    const CanvasPicture &picture() const { return m_picture; }
    // The legend rows drawn on the sheet.
    PageLegend &legend() { return m_legend; }

    // The page's texts at `textScale` times the survey's font size `points`, the room plan's
    // notes always at 1.25 times it.
    void setSurveyFontSize(double points, double textScale);

    // The map alone (true) or the whole page (false).
    void setPlain(bool plain);
    bool isPlain() const { return m_plain; }

    // The pages that follow the page (the measured values' table when the map is too dense for
    // them); none on most surveys. Printing and page files take them after `picture`.
    void setFollowingPages(std::vector<std::unique_ptr<CanvasPicture>> pages)
    {
        m_following = std::move(pages);
    }
    std::vector<const CanvasPicture *> followingPages() const;
    // Paints the images of a page drawn replay-only and of the pages after it
    // (CanvasPicture::setReplayOnly(false)), for a page file made from them (PNG).
    void paintImages();

private:
    CanvasPicture m_picture;
    PageLegend m_legend;
    bool m_plain = false;
    std::vector<std::unique_ptr<CanvasPicture>> m_following;
};
