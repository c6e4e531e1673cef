#pragma once

#include <QSize>

// How large a window is shown on a screen. The windows are laid out for a screen about 1080
// pixels high; a window is enlarged in quarter steps on larger screens (a 4K screen shows it
// twice as large) and shrunk to fit the screen's available area whole, title bar and frame
// included, on smaller ones. `available` is the screen's available area and `design` the
// window's client size at scale 1, both in logical pixels (a device pixel ratio is already
// taken out of them).
double fitWindowScale(QSize available, QSize design);

// The enlargement of a screen `screenHeight` logical pixels high: 1 up to 1080 pixels, then in
// quarter steps (2 for a 4K screen).
double screenEnlargement(int screenHeight);

// Room left around a window's client area for the title bar and the frame.
constexpr int WindowFrameWidth = 16;
constexpr int WindowFrameHeight = 48;
