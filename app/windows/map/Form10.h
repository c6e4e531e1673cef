#pragma once

#include "scene/PagePicture.h"
#include "ui/FormWindow.h"

#include <memory>

// The print page: never shown, it holds the page picture (scene/PagePicture) that printing and
// image saving take. The page is drawn afresh from the map window's survey and scene each time
// it is asked for, so that it never depends on what was clicked before. It is A4 portrait: the
// map at the top, below it the sheet with the title block, the legend with values, the scale bar
// and the method line. A plain page prints the map alone, at the size the page had before the
// sheet was added.
//
// Controls (name → caption → what it is for):
//   Picture1 → (the page) → the A4 page picture at 300 dpi that printing and page files take
class Form10 : public FormWindow {
    Q_OBJECT
public:
    static Form10 &instance();

    static constexpr double PageDpi = PagePicture::PageDpi;

    // The page (Picture1) of the map window's survey as it is now, drawn afresh on each call,
    // replay-only (PagePicture::paintImages paints its image).
    PagePicture &page();
    // The page's texts at `textScale` times the survey's font size `points`.
    void setSurveyFontSize(double points, double textScale);

private:
    Form10();
    friend class SingleWindow<Form10>;

    std::unique_ptr<PagePicture> Picture1;
    double m_fontPoints = 9;
    double m_textScale = 1;
};
