/*
 * Works out, from rectangles alone, where the evaluation window opens beside the map window. It
 * goes to the right if there is room, else to the left, else both windows shift so that they fit
 * side by side. When the two widths together exceed the screen's, it is docked instead.
 */
#include "windows/map/EvaluationWindowPlacement.h"

#include <algorithm>

EvaluationWindowPlacement placeEvaluationWindow(
    const QRect &available, const QRect &mapWindow, const QSize &evaluationWindow)
{
    EvaluationWindowPlacement placement;
    placement.mapWindow = mapWindow;
    // Docked when the widths sum past the screen's, e.g. 1200 + 800 > 1920.
    if (mapWindow.width() + evaluationWindow.width() > available.width()) {
        placement.docked = true;
        return placement;
    }
    const int height = std::min(evaluationWindow.height(), available.height());
    // The map window's top is kept where the window fits: with height 600 and an available bottom
    // of 1079, the top is at most 480.
    const int top = std::clamp(mapWindow.top(), available.top(), available.bottom() + 1 - height);
    QRect panel(QPoint(0, top), QSize(evaluationWindow.width(), height));
    if (mapWindow.right() + evaluationWindow.width() <= available.right()) {
        panel.moveLeft(mapWindow.right() + 1);
    } else if (mapWindow.left() - evaluationWindow.width() >= available.left()) {
        panel.moveRight(mapWindow.left() - 1);
    } else {
        // The map window moves left just enough for the panel on its right.
        const int left = std::clamp(mapWindow.left(), available.left(),
            available.right() + 1 - evaluationWindow.width() - mapWindow.width());
        placement.mapWindow.moveLeft(left);
        panel.moveLeft(placement.mapWindow.right() + 1);
    }
    placement.evaluationWindow = panel;
    return placement;
}
