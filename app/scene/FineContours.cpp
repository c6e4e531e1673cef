/*
 * Returns the marching-squares preparation of a survey's refined grid, building it again only when
 * the grid's revision or its last refined X or Y index changes, so that calls on an unchanged
 * survey share one preparation.
 */
#include "scene/FineContours.h"

#include "model/SurveyGrids.h"

const IsolineGrid *FineContours::of(const SurveyRecord &r)
{
    const int xmax = lastRefinedIndex(r.PointCountX.toInt(), 100, FineCellGrid::Size);
    const int ymax = lastRefinedIndex(r.PointCountY.toInt(), 100, FineCellGrid::Size);
    // A negative last index gives no preparation and leaves the kept one untouched.
    if (xmax < 0 || ymax < 0)
        return nullptr;
    const FineCellGrid::Revision revision = r.FineGrid.revision();
    if (!m_contours || !(revision == m_revision) || xmax != m_xmax || ymax != m_ymax) {
        m_contours.emplace(fineGridView(r), xmax, ymax);
        m_revision = revision;
        m_xmax = xmax;
        m_ymax = ymax;
    }
    return &*m_contours;
}
