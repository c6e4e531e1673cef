/*
 * Locates the underlay's image, tells a PDF by its suffix, and derives its pixel-to-cm placement
 * from the two control points. turnedUnderlay() rotates the second place about the first.
 */
#include "model/PlanUnderlay.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

QString PlanUnderlay::imagePath() const
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    // A relative name with no folder is resolved against the process's current directory.
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(fileName);
}

bool PlanUnderlay::isPdf() const
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

std::optional<SimilarityTransform> PlanUnderlay::placement() const
{
    return SimilarityTransform::fromTwoPoints(
        points[0].pixel, points[0].placeCm, points[1].pixel, points[1].placeCm);
}

PlanUnderlay turnedUnderlay(const PlanUnderlay &underlay, double degrees)
{
    PlanUnderlay turned = underlay;
    const QPointF centre = underlay.points[0].placeCm;
    const QPointF arm = underlay.points[1].placeCm - centre;
    // The arm from the first place to the second is rotated with the usual rotation matrix; with Y
    // downwards, a positive angle turns clockwise on screen. Pixels are kept and the arm's length
    // is unchanged, so the scale stays the same.
    const double radians = degrees * M_PI / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    turned.points[1].placeCm = centre + QPointF(c * arm.x() - s * arm.y(), s * arm.x() + c * arm.y());
    return turned;
}
