#include "model/RoomPlan.h"

#include <string_view>

namespace {

constexpr std::size_t ElementCount = std::size(RoomPlan);

constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < ElementCount; ++i) {
        if (static_cast<std::size_t>(RoomPlan[i].element) != i)
            return false;
    }
    return true;
}

// A canvas keeps one element per name, and a tool code picks one box or text string.
constexpr bool namesAndToolsAreDistinct()
{
    for (std::size_t i = 0; i < ElementCount; ++i) {
        for (std::size_t j = i + 1; j < ElementCount; ++j) {
            const PlanEntry &a = RoomPlan[i];
            const PlanEntry &b = RoomPlan[j];
            if (std::string_view(a.overlayName) == std::string_view(b.overlayName))
                return false;
            if (a.hasFields() && b.hasFields() && a.tool == b.tool)
                return false;
        }
    }
    return true;
}

// The fields of a box or point match its overlay: boxes are shapes, texts labels, the cross lines
// and nothing else lack fields.
constexpr bool fieldsMatchKinds()
{
    for (const PlanEntry &entry : RoomPlan) {
        const bool consistent = entry.isBox()
            ? entry.kind == PlanOverlayKind::Shape && entry.point.x == nullptr && !entry.isNote()
            : entry.isNote() ? entry.kind == PlanOverlayKind::Label && entry.point.x != nullptr
                             : (entry.kind == PlanOverlayKind::Line) != entry.hasFields();
        if (!consistent)
            return false;
    }
    return true;
}

// PlanNotes lists every text string and SourceMarker every element of the source tool.
constexpr bool shortListsAreComplete()
{
    std::size_t notes = 0, marker = 0;
    for (const PlanEntry &entry : RoomPlan) {
        notes += entry.isNote();
        marker += entry.tool == PlanTool::Source;
    }
    for (PlanElement note : PlanNotes) {
        if (!planEntry(note).isNote())
            return false;
    }
    for (PlanElement part : SourceMarker) {
        if (planEntry(part).tool != PlanTool::Source)
            return false;
    }
    return notes == std::size(PlanNotes) && marker == std::size(SourceMarker);
}

static_assert(rowsFollowTheEnum(), "RoomPlan rows must stand in PlanElement order");
static_assert(namesAndToolsAreDistinct(), "RoomPlan overlay names and tool codes must be distinct");
static_assert(fieldsMatchKinds(), "RoomPlan fields must match the overlay kinds");
static_assert(shortListsAreComplete(), "PlanNotes and SourceMarker must list their elements");

} // namespace

QString overlayName(PlanElement element)
{
    return QString::fromLatin1(planEntry(element).overlayName);
}

const PlanEntry *planEntryOfTool(int tool)
{
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.tool == tool && entry.hasFields())
            return &entry;
    }
    return nullptr;
}
