#include "model/SimilarityTransform.h"

#include <cmath>

namespace {

// Points closer than this (in either frame's units) count as one point: pixels of an image and
// centimetres of a room are both far coarser.
constexpr double SamePoint = 1e-9;

} // namespace

std::optional<SimilarityTransform> SimilarityTransform::fromTwoPoints(
    QPointF from1, QPointF to1, QPointF from2, QPointF to2)
{
    // As complex numbers: to = c·from + offset with c = (to2 − to1) / (from2 − from1).
    const QPointF d = from2 - from1;
    const QPointF e = to2 - to1;
    const double dd = d.x() * d.x() + d.y() * d.y();
    if (std::sqrt(dd) <= SamePoint || std::hypot(e.x(), e.y()) <= SamePoint)
        return std::nullopt;
    const double a = (e.x() * d.x() + e.y() * d.y()) / dd;
    const double b = (e.y() * d.x() - e.x() * d.y()) / dd;
    const QPointF offset(
        to1.x() - (a * from1.x() - b * from1.y()), to1.y() - (b * from1.x() + a * from1.y()));
    return SimilarityTransform(a, b, offset);
}

QPointF SimilarityTransform::map(QPointF p) const
{
    return QPointF(m_a * p.x() - m_b * p.y(), m_b * p.x() + m_a * p.y()) + m_offset;
}

double SimilarityTransform::scale() const
{
    return std::hypot(m_a, m_b);
}

double SimilarityTransform::rotationDegrees() const
{
    return std::atan2(m_b, m_a) * 180 / M_PI;
}
