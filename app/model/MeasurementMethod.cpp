/*
 * Builds the proposed measurement method from fixed wording, the trimmed height, the spacing and
 * the point counts, adding each part only when it is present.
 */
#include "model/MeasurementMethod.h"

#include "model/SignificantText.h"

#include <QStringList>

QString proposedMeasurementMethod(const QString &heightCm, double spacingCm, int pointsX, int pointsY)
{
    QString method = QStringLiteral("サーベイメータによる格子点測定");
    if (!heightCm.trimmed().isEmpty())
        method += QStringLiteral(" 床上 %1 cm").arg(heightCm.trimmed());
    QStringList grid;
    if (spacingCm > 0)
        grid << QStringLiteral("%1 cm 間隔").arg(significantText(spacingCm));
    if (pointsX > 0 && pointsY > 0)
        grid << QStringLiteral("%1 × %2 点").arg(pointsX).arg(pointsY);
    // The grid part follows the height after "、", or after a space when there is no height. With
    // no height, spacing 50 and 13 × 11, it ends in " 50 cm 間隔 13 × 11 点".
    if (!grid.isEmpty())
        method += (heightCm.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral("、"))
            + grid.join(QLatin1Char(' '));
    return method;
}
