/*
 * Sets up a canvas's room-plan overlay for the layout view. It adds the plan, turns on halos and
 * paints the source dot as a filled red circle. Each plan entry is styled by its kind: lines red,
 * the room grey, boxes in the style's colours, notes in black メイリオ. All entries but the notes are
 * then hidden until a layout is placed.
 */
#include "scene/LayoutOverlayStyle.h"

#include "model/RoomPlan.h"
#include "scene/CanvasPicture.h"

void styleLayoutOverlay(CanvasPicture &canvas, const LayoutOverlayStyle &style)
{
    canvas.addRoomPlan();
    // The source and the room plan stay visible on fill bands of their own colours.
    canvas.setOverlayHalo(true);
    const QColor red(255, 0, 0);
    OverlayShape &dot = canvas.shape(PlanElement::SourceDot);
    dot.setKind(OverlayShapeKind::Circle);
    dot.setBorderColor(red);
    dot.setFilled(true);
    dot.setFillColor(red);
    for (const PlanEntry &entry : RoomPlan) {
        if (entry.kind == PlanOverlayKind::Line) {
            OverlayLine &line = canvas.line(entry.element);
            line.setColor(red);
            line.setWidth(1);
        } else if (entry.element == PlanElement::Room) {
            OverlayShape &room = canvas.shape(entry.element);
            room.setBorderColor(QColor(128, 128, 128));
            room.setBorderWidth(5);
        } else if (entry.isBox()) {
            OverlayShape &shape = canvas.shape(entry.element);
            shape.setBorderColor(style.figureColor);
            // Only the table takes the style's table width; every other box takes the figure
            // width.
            shape.setBorderWidth(entry.element == PlanElement::Table ? style.tableWidth : style.figureWidth);
        } else if (entry.isNote()) {
            OverlayLabel &label = canvas.label(entry.element);
            label.setFontName(QStringLiteral("メイリオ"));
            label.setColor(Qt::black);
        }
    }
    // Done after the loop, which sets only borders, so this element's outline is drawn as an
    // ellipse.
    canvas.shape(PlanElement::Ellipse).setKind(OverlayShapeKind::Ellipse);
    // Nothing but the (empty) text strings is shown before the first layout is placed.
    for (const PlanEntry &entry : RoomPlan) {
        if (!entry.isNote())
            canvas.overlay(entry.element).setVisible(false);
    }
}
