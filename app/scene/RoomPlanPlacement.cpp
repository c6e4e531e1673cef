#include "scene/RoomPlanPlacement.h"

#include "model/RoomPlan.h"
#include "model/SurveyRecord.h"
#include "scene/CanvasPicture.h"

namespace {

// Size of the X-ray source marker: cross arms and dot diameter.
constexpr double SourceArm = 15;
constexpr double SourceDot = 16;

double num(const SurveyValue &value)
{
    return value.toDouble();
}

// The room and the table are always shown; the ellipse and a rectangle unless they stand where
// a never-placed one stands.
bool shownOnMap(const PlanEntry &entry, const SurveyRecord &r)
{
    if (entry.element == PlanElement::Room || entry.element == PlanElement::Table)
        return true;
    return !(
        num(r.*entry.box.top) == entry.unplacedBox.top && num(r.*entry.box.left) == entry.unplacedBox.left);
}

void placeBox(OverlayShape &shape, const SurveyRecord &r, const PlanEntry &entry)
{
    const PlanBoxFields &box = entry.box;
    shape.setBounds(num(r.*box.left), num(r.*box.top), num(r.*box.width), num(r.*box.height));
    shape.setVisible(shownOnMap(entry, r));
}

// A text string is shown even when empty (it then shows nothing).
void placeNote(OverlayLabel &label, const SurveyRecord &r, const PlanEntry &entry)
{
    label.setLeft(num(r.*entry.point.x));
    label.setTop(num(r.*entry.point.y));
    label.setText(r.*entry.text);
    label.setVisible(true);
}

void placeSource(CanvasPicture &picture, const SurveyRecord &r)
{
    const double sx = num(r.SourceX);
    const double sy = num(r.SourceY);
    OverlayLine &horizontal = picture.line(PlanElement::SourceHorizontal);
    OverlayLine &vertical = picture.line(PlanElement::SourceVertical);
    OverlayShape &dot = picture.shape(PlanElement::SourceDot);
    horizontal.setPoints(sx - SourceArm, sy, sx + SourceArm, sy);
    vertical.setPoints(sx, sy - SourceArm, sx, sy + SourceArm);
    dot.setBounds(sx - SourceDot / 2, sy - SourceDot / 2, SourceDot, SourceDot);
    horizontal.setVisible(true);
    vertical.setVisible(true);
    dot.setVisible(true);
}

} // namespace

void placeRoomPlan(CanvasPicture &picture, const SurveyRecord &survey)
{
    placeSource(picture, survey);
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.isBox())
            placeBox(picture.shape(entry.element), survey, entry);
        else if (entry.isNote())
            placeNote(picture.label(entry.element), survey, entry);
    }
}
