#pragma once

#include "ui/FormWindow.h"

class Canvas;
struct MapCanvases;

// The print page: never shown, it holds a page-sized canvas onto which every map drawing is
// repeated with the print page's font sizes and colours; printing and image saving take it
// (mapCanvases().page).
class Form10 : public FormWindow {
    Q_OBJECT
public:
    static Form10 &instance();

    // Resolution of the page image: sharp enough for paper.
    static constexpr double PageDpi = 300;

private:
    Form10();
    friend class SingleWindow<Form10>;
    // The page canvas belongs to the group of mirrored canvases.
    friend MapCanvases mapCanvases();

    Canvas *Picture1;
};
