/*
 * Places and draws a survey's plan underlay on the canvas. underlayToCanvas builds the transform
 * from image pixels to canvas units, and underlayProblem reports why an underlay cannot be drawn.
 * paintUnderlay draws the underlay before later figures, reading the picture through the kept
 * underlay image.
 */
#include "scene/UnderlayPainting.h"

#include "model/PlanUnderlay.h"
#include "model/SurveyRecord.h"
#include "scene/CanvasPicture.h"
#include "scene/UnderlayImage.h"

std::optional<QTransform> underlayToCanvas(
    const PlanUnderlay &underlay, const UnderlayImage &image, double meshSpacingCm)
{
    const std::optional<SimilarityTransform> placement = underlay.placement();
    // A missing placement, or a spacing or pixel ratio of zero or less, gives no transform; these
    // checks also keep both divisions below from dividing by zero.
    if (!placement || meshSpacingCm <= 0 || image.pixelsPerPlacementPixel <= 0)
        return std::nullopt;
    const double toPlacement = 1 / image.pixelsPerPlacementPixel;
    const double unitsPerCm = 100 / meshSpacingCm;
    // QTransform maps x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy; applied left to right.
    const QTransform cm(placement->a(), placement->b(), -placement->b(), placement->a(),
        placement->offset().x(), placement->offset().y());
    // Applied left to right: image pixels become placement pixels, pass through the placement,
    // then become canvas units. E.g. image pixel (200, 0) at ratio 2 is (100, 0); with a = 0.5, b
    // = 0 and no offset it is 50; at a 50 cm mesh (2 units per cm) it is 100 units, one mesh
    // interval.
    return QTransform::fromScale(toPlacement, toPlacement) * cm
        * QTransform::fromScale(unitsPerCm, unitsPerCm);
}

QString underlayProblem(const PlanUnderlay &underlay)
{
    const UnderlayImage image = underlayImage(underlay);
    if (image.isNull())
        return image.error;
    if (!underlay.placement())
        return QStringLiteral("平面図 %1 の位置合わせの 2 点が同じ位置です。").arg(underlay.fileName);
    return QString();
}

bool paintUnderlay(CanvasPicture &picture, const SurveyRecord &survey, std::optional<QRectF> mapArea)
{
    if (!survey.Underlay)
        return false;
    const UnderlayImage image = underlayImage(*survey.Underlay);
    if (image.isNull())
        return false;
    const std::optional<QTransform> toCanvas
        = underlayToCanvas(*survey.Underlay, image, survey.MeshSpacingCm.toDouble());
    if (!toCanvas)
        return false;
    const QRectF wholeScale(QPointF(picture.scaleLeft(), picture.scaleTop()),
        QSizeF(picture.scaleWidth(), picture.scaleHeight()));
    picture.drawPlacedImage(image.image, *toCanvas, survey.Underlay->opacityPercent / 100.0,
        mapArea.value_or(wholeScale).normalized());
    return true;
}
