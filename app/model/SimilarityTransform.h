#pragma once

#include <QPointF>

#include <optional>

// A similarity transform of the plane (scale, rotation, offset; no mirroring, no shear):
// p' = [a −b; b a]·p + offset. Both frames have Y downwards (image rows, the survey's Y from the
// grid's origin), so a drawing placed by it is never mirrored.
class SimilarityTransform {
public:
    // The transform that takes `from1` onto `to1` and `from2` onto `to2`; none when the two
    // `from` points coincide or the two `to` points do (no scale could be told from them).
    static std::optional<SimilarityTransform> fromTwoPoints(
        QPointF from1, QPointF to1, QPointF from2, QPointF to2);

    QPointF map(QPointF point) const;
    // Units of the target per unit of the source (cm per pixel for an underlay).
    double scale() const;
    // The turn from the source's axes to the target's, in degrees, clockwise on screen (Y down),
    // in (−180, 180].
    double rotationDegrees() const;

    // The linear part and the offset: x' = a·x − b·y + dx, y' = b·x + a·y + dy.
    double a() const { return m_a; }
    double b() const { return m_b; }
    QPointF offset() const { return m_offset; }

private:
    SimilarityTransform(double a, double b, QPointF offset)
        : m_a(a)
        , m_b(b)
        , m_offset(offset)
    {
    }
    double m_a, m_b;
    QPointF m_offset;
};
