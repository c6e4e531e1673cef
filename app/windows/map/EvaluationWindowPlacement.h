#pragma once

// Where the evaluation window opens: beside the map window, so that it covers none of the map
// window's controls nor its map, where points are placed. Geometry only, so that every screen
// size can be tried without one.
#include <QRect>

struct EvaluationWindowPlacement {
    // The screen is too narrow for both windows side by side: the panel goes into the map
    // window, beside its layout.
    bool docked = false;
    QRect mapWindow; // the map window's frame, moved where both need it
    QRect evaluationWindow; // the evaluation window's frame; empty when docked
};

// For a map window of frame `mapWindow` and an evaluation window of frame size `evaluationWindow`
// on a screen of available area `available`: on the map window's right where there is room,
// else on its left, else both moved within the screen side by side; docked when their widths
// together exceed the screen's.
EvaluationWindowPlacement placeEvaluationWindow(
    const QRect &available, const QRect &mapWindow, const QSize &evaluationWindow);
