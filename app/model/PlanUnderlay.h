#pragma once

#include "model/SimilarityTransform.h"

#include <QPointF>
#include <QString>

#include <array>
#include <optional>

// One point that places the underlay: a spot on the image (pixel column and row, counted from the
// image's top-left corner, so that the first pixel's centre is at 0.5, 0.5) and where it lies in
// the survey's frame (X, Y in cm from the grid's origin, Y downwards).
struct UnderlayControlPoint {
    QPointF pixel;
    QPointF placeCm;

    bool operator==(const UnderlayControlPoint &other) const
    {
        return pixel == other.pixel && placeCm == other.placeCm;
    }
};

// The room's own drawing under the map: an image file (or a page of a PDF) placed in the survey's
// frame by two points, drawn below everything else at an opacity. Kept in the survey's files as a
// section after their last line.
struct PlanUnderlay {
    static constexpr int DefaultOpacityPercent = 40;

    // The image as the survey's file names it: relative to `folder`, or absolute.
    QString fileName;
    // The folder the name is relative to: the folder of the file the survey was read from or
    // saved to; empty for the work folder. Not stored.
    QString folder;
    // The page of a PDF (1 = the first); 0 for an image file.
    int page = 0;
    std::array<UnderlayControlPoint, 2> points;
    int opacityPercent = DefaultOpacityPercent;

    // Where the image is.
    QString imagePath() const;
    // Whether the file is a PDF (by its name).
    bool isPdf() const;
    // Image pixels → cm of the survey's frame; none when the two points cannot place it (the
    // same spot on the image, or the same place in the room).
    std::optional<SimilarityTransform> placement() const;

    bool operator==(const PlanUnderlay &other) const
    {
        return fileName == other.fileName && page == other.page && points == other.points
            && opacityPercent == other.opacityPercent;
    }
};

// `underlay` turned by `degrees` (clockwise on screen) about its first place: the second place
// moves on its circle around the first, so scale and first point stay as they were. For fine
// tuning a placement whose typed places leave it a little askew.
PlanUnderlay turnedUnderlay(const PlanUnderlay &underlay, double degrees);
