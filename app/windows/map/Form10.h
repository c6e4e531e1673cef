#pragma once

#include "ui/FormWindow.h"
#include "windows/map/PageLegend.h"

class Canvas;
struct MapCanvases;

// The print page: never shown, it holds a page-sized canvas onto which every map drawing is
// repeated with the print page's font sizes and colours; printing and image saving take it
// (mapCanvases().page). The page is A4 portrait: the map at the top, below it the sheet with the
// title block, the legend with values, the scale bar and the method line. A plain page prints
// the map alone, at the size the page had before the sheet was added.
//
// Controls (name → caption → what it is for):
//   Picture1 → (the page) → the A4 page canvas at 300 dpi that printing and page files take
class Form10 : public FormWindow {
    Q_OBJECT
public:
    static Form10 &instance();

    // Resolution of the page image: sharp enough for paper.
    static constexpr double PageDpi = 300;

    // Prints the map alone (true) or the whole page (false).
    void setPlainPage(bool plain);
    // The legend rows drawn on the page's sheet.
    PageLegend &legend() { return m_legend; }

private:
    Form10();
    friend class SingleWindow<Form10>;
    // The page canvas belongs to the group of mirrored canvases.
    friend MapCanvases mapCanvases();

    Canvas *Picture1;
    PageLegend m_legend;
};
