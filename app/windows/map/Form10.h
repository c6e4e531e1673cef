#pragma once

#include "scene/PagePicture.h"
#include "ui/FormWindow.h"

// The print page: never shown, it holds the page picture (scene/PagePicture) on which the map
// window's scene is painted with the page's font sizes beside the map window's own picture;
// printing and image saving take it. The page is A4 portrait: the map at the top, below it the
// sheet with the title block, the legend with values, the scale bar and the method line. A plain
// page prints the map alone, at the size the page had before the sheet was added.
//
// Controls (name → caption → what it is for):
//   Picture1 → (the page) → the A4 page picture at 300 dpi that printing and page files take
class Form10 : public FormWindow {
    Q_OBJECT
public:
    static Form10 &instance();

    static constexpr double PageDpi = PagePicture::PageDpi;

    // The page (Picture1).
    PagePicture &page() { return Picture1; }

private:
    Form10();
    friend class SingleWindow<Form10>;

    PagePicture Picture1;
};
