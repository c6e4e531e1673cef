#pragma once

#include "model/SurveyRecord.h"

#include <QString>

#include <cstddef>
#include <iterator>

// The room plan: the elements that the layout editor places on the input canvas and that the
// map and print page canvases show, each an overlay element of the same name on every canvas.
// One table says, per element, its overlay name and kind, the tool that edits it, the survey
// fields that hold its place and the values of a survey in which it was never placed. Reset,
// restore, layout editing, the map drawing and the file sections all go through this table.

// The elements in table order, which is also the drawing order of each overlay kind.
enum class PlanElement {
    SourceDot, // the red dot of the X-ray source; on the input canvas also the point marker
    SourceHorizontal, // the source cross: horizontal line
    SourceVertical, // the source cross: vertical line
    Room,
    Table,
    Ellipse,
    Rect1,
    Rect2,
    Rect3,
    Note1,
    Note2,
    Note3,
};

enum class PlanOverlayKind { Shape, Line, Label };

// Codes of the layout editor's tools (the survey's EditTool), one per figure of the plan.
namespace PlanTool {
constexpr int None = -1; // no tool: a click on the input canvas does nothing
constexpr int Source = 1;
constexpr int Room = 2;
constexpr int Table = 3;
constexpr int Ellipse = 4;
constexpr int Rect1 = 5;
constexpr int Rect2 = 51;
constexpr int Rect3 = 52;
constexpr int Note1 = 6;
constexpr int Note2 = 7;
constexpr int Note3 = 8;
} // namespace PlanTool

using PlanNumberField = SurveyValue SurveyRecord::*;
using PlanTextField = QString SurveyRecord::*;

// The survey fields of a box: Top and Left are the Y and X of its upper-left corner.
struct PlanBoxFields {
    PlanNumberField top, left, width, height;
};
// Values of an element never placed: 16-bit integers, the kind the survey data file prints them in.
struct PlanBoxValues {
    qint16 top, left, width, height;
};
// The survey fields of a point: the source and the top-left corner of a text string.
struct PlanPointFields {
    PlanNumberField x, y;
};
struct PlanPointValues {
    qint16 x, y;
};

struct PlanEntry {
    PlanElement element;
    const char *overlayName; // the same on the input, map and print page canvases
    PlanOverlayKind kind;
    int tool; // PlanTool code
    const char *caption; // the element's name in the window: its tool button's caption
    // A box's fields (room, table, ellipse, rectangles), or the position of the source dot or a
    // text string; the cross lines have none, they stand around the dot. Unused fields are null.
    PlanBoxFields box;
    PlanPointFields point;
    PlanTextField text; // a text string's text
    // The fields' values in a survey in which the element was never placed.
    PlanBoxValues unplacedBox;
    PlanPointValues unplacedPoint;

    constexpr bool isBox() const { return box.top != nullptr; }
    constexpr bool isNote() const { return text != nullptr; }
    constexpr bool hasFields() const { return isBox() || point.x != nullptr; }
};

namespace RoomPlanRows {

constexpr PlanEntry boxRow(PlanElement element, const char *name, int tool, const char *caption,
    PlanBoxFields fields, PlanBoxValues unplaced)
{
    return { element, name, PlanOverlayKind::Shape, tool, caption, fields, {}, nullptr, unplaced, {} };
}

constexpr PlanEntry noteRow(PlanElement element, const char *name, int tool, const char *caption,
    PlanPointFields at, PlanTextField text)
{
    return { element, name, PlanOverlayKind::Label, tool, caption, {}, at, text, {}, { 10, 10 } };
}

constexpr const char *SourceCaption = "Ｘ線源位置";

constexpr PlanEntry sourceCrossRow(PlanElement element, const char *name)
{
    return { element, name, PlanOverlayKind::Line, PlanTool::Source, SourceCaption, {}, {}, nullptr, {}, {} };
}

} // namespace RoomPlanRows

inline constexpr PlanEntry RoomPlan[] = {
    { PlanElement::SourceDot, "Shape1", PlanOverlayKind::Shape, PlanTool::Source, RoomPlanRows::SourceCaption,
        {}, { &SurveyRecord::SourceX, &SurveyRecord::SourceY }, nullptr, {}, { -1000, -1000 } },
    RoomPlanRows::sourceCrossRow(PlanElement::SourceHorizontal, "Line5"),
    RoomPlanRows::sourceCrossRow(PlanElement::SourceVertical, "Line6"),
    RoomPlanRows::boxRow(PlanElement::Room, "Shape2", PlanTool::Room, "部屋の範囲",
        { &SurveyRecord::RoomTop, &SurveyRecord::RoomLeft, &SurveyRecord::RoomWidth,
            &SurveyRecord::RoomHeight },
        { 0, 0, 0, 0 }),
    RoomPlanRows::boxRow(PlanElement::Table, "Shape3", PlanTool::Table, "撮影台",
        { &SurveyRecord::TableTop, &SurveyRecord::TableLeft, &SurveyRecord::TableWidth,
            &SurveyRecord::TableHeight },
        { 10, 10, 10, 10 }),
    RoomPlanRows::boxRow(PlanElement::Ellipse, "Shape4", PlanTool::Ellipse, "楕円形",
        { &SurveyRecord::EllipseTop, &SurveyRecord::EllipseLeft, &SurveyRecord::EllipseWidth,
            &SurveyRecord::EllipseHeight },
        { 20, 10, 10, 10 }),
    RoomPlanRows::boxRow(PlanElement::Rect1, "Shape5", PlanTool::Rect1, "四角形①",
        { &SurveyRecord::Rect1Top, &SurveyRecord::Rect1Left, &SurveyRecord::Rect1Width,
            &SurveyRecord::Rect1Height },
        { 10, 10, 10, 10 }),
    RoomPlanRows::boxRow(PlanElement::Rect2, "Shape7", PlanTool::Rect2, "四角形②",
        { &SurveyRecord::Rect2Top, &SurveyRecord::Rect2Left, &SurveyRecord::Rect2Width,
            &SurveyRecord::Rect2Height },
        { 10, 10, 10, 10 }),
    RoomPlanRows::boxRow(PlanElement::Rect3, "Shape8", PlanTool::Rect3, "四角形③",
        { &SurveyRecord::Rect3Top, &SurveyRecord::Rect3Left, &SurveyRecord::Rect3Width,
            &SurveyRecord::Rect3Height },
        { 10, 10, 10, 10 }),
    RoomPlanRows::noteRow(PlanElement::Note1, "Label8", PlanTool::Note1, "文字列①",
        { &SurveyRecord::Note1X, &SurveyRecord::Note1Y }, &SurveyRecord::Note1Text),
    RoomPlanRows::noteRow(PlanElement::Note2, "Label16", PlanTool::Note2, "文字列②",
        { &SurveyRecord::Note2X, &SurveyRecord::Note2Y }, &SurveyRecord::Note2Text),
    RoomPlanRows::noteRow(PlanElement::Note3, "Label17", PlanTool::Note3, "文字列③",
        { &SurveyRecord::Note3X, &SurveyRecord::Note3Y }, &SurveyRecord::Note3Text),
};

// The three overlay elements of the source marker, and the three text strings.
constexpr PlanElement SourceMarker[]
    = { PlanElement::SourceDot, PlanElement::SourceHorizontal, PlanElement::SourceVertical };
constexpr PlanElement PlanNotes[] = { PlanElement::Note1, PlanElement::Note2, PlanElement::Note3 };

constexpr const PlanEntry &planEntry(PlanElement element)
{
    return RoomPlan[static_cast<std::size_t>(element)];
}

// The overlay name of an element on every canvas.
QString overlayName(PlanElement element);

// The element that a tool places: the box or text string of its code, the source dot for the
// source tool; nullptr for a code without one (no tool, point selection).
const PlanEntry *planEntryOfTool(int tool);
