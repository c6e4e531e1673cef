#pragma once

// On a large screen whose platform does not scale by itself (a 4K screen at 96 dpi), the windows
// alone would be enlarged while Qt's own parts (check boxes, radio buttons, combo arrows,
// message boxes, the file and print dialogs) stay at their size for 1080 pixels. This sets Qt's
// scale factor from the primary screen's size instead, so that everything is enlarged alike
// (twice on a 4K screen). A scale the user or the desktop set (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_ENABLE_HIGHDPI_SCALING) is left alone. Called before the
// application object is made; the arguments are not changed.
void scaleForLargeScreen(int argc, char **argv);
