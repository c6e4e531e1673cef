#pragma once

#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

class CanvasPicture;
struct PlanUnderlay;
struct SurveyRecord;
struct UnderlayImage;

// The opacity of the bands in fill mode over an underlay: partly transparent, so that the
// drawing's walls stay visible through them.
constexpr double BandOpacityOverUnderlay = 0.6;

// The transform from the pixels of `image` to the canvas units of a survey whose mesh interval
// is `meshSpacingCm` (100 units per interval); none when the underlay's points place nothing.
std::optional<QTransform> underlayToCanvas(
    const PlanUnderlay &underlay, const UnderlayImage &image, double meshSpacingCm);

// Why `underlay` cannot be drawn (Japanese): its image cannot be read, or its two points place
// nothing; empty when it can.
QString underlayProblem(const PlanUnderlay &underlay);

// The survey's underlay on `picture` at its opacity, inside `mapArea` (user units; the picture's
// whole user scale when none is given), below whatever is drawn after it: the map window and the
// page both draw it first. False, and nothing drawn, for a survey without one, an image that
// cannot be read or points that place nothing (the map is drawn without it).
bool paintUnderlay(
    CanvasPicture &picture, const SurveyRecord &survey, std::optional<QRectF> mapArea = std::nullopt);
