// Step ② of the input window: the room layout drawn with the tool buttons on the input canvas and
// kept in the survey record, from which the map draws it.
#include "windows/input/Form1.h"

#include "model/NumberPattern.h"
#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "ui/DialogService.h"
#include "windows/input/ToolButtonColors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The box (room, table, ellipse, rectangles) or text string that a tool places, if it is one.
const PlanEntry *boxOfTool(int tool)
{
    // The plan entry for any tool, kept only when it is a box, so a null result covers both a tool
    // with no entry and a text-string tool; the mouse dispatch and the delete button use this to
    // tell the kinds apart.
    const PlanEntry *entry = planEntryOfTool(tool);
    return entry && entry->isBox() ? entry : nullptr;
}

const PlanEntry *noteOfTool(int tool)
{
    const PlanEntry *entry = planEntryOfTool(tool);
    return entry && entry->isNote() ? entry : nullptr;
}

} // namespace

// Only the ten layout tools have a button; NoTool, PointTool and any other value give nullptr,
// which is why the delete handler checks the result before recolouring.
QPushButton *Form1::toolButton(int tool) const
{
    switch (tool) {
    case SourceTool:
        return Command13;
    case RoomTool:
        return Command14;
    case TableTool:
        return Command15;
    case EllipseTool:
        return Command10;
    case Rect1Tool:
        return Command11;
    case Rect2Tool:
        return Command2;
    case Rect3Tool:
        return Command5;
    case Note1Tool:
        return Command12;
    case Note2Tool:
        return Command17;
    case Note3Tool:
        return Command18;
    default:
        return nullptr;
    }
}

void Form1::openLayoutStep()
{
    // The values are fixed: no current point, no marker, entry closed.
    m_walk.end();
    m_walk.setOpen(false);
    Picture3->show();
    Text9->clear();
    Text10->clear();
    Text9->setEnabled(false);
    Text10->setEnabled(false);
    Text11->setEnabled(false);
    // Only the marker on the canvas is hidden; the source position in the record is left as it is
    // until the source tool is chosen again.
    for (PlanElement part : SourceMarker)
        Picture1->overlay(part).setVisible(false);
    for (QPushButton *tool : { Command14, Command13, Command15, Command10, Command11, Command2, Command5,
             Command12, Command17, Command18, Command16, UnderlayLoadButton, UnderlayPlaceButton })
        tool->show();
    Text12->clear();
    Text17->clear();
    Text12->show();
    Text17->show();
    // The readout is shown with its caption "マウスカーソル位置".
    for (QLabel *label : { Label38, Label33, Label34, Label35, Label36 })
        label->show();
    // With no tool chosen, clicks on the canvas do nothing until one of the tool buttons is
    // pressed.
    Survey().Window.EditTool = NoTool;
    Command20->setEnabled(true);
    Picture4->show();
    Command14->setFocus();
}

// The source: the red dot centred on it and a cross of 30 units.
void Form1::placeSource(double x, double y)
{
    OverlayShape &dot = Picture1->shape(PlanElement::SourceDot);
    // The dot is 16 units square, so moving its corner back by 8 centres it: a source at (100, 60)
    // puts the dot at (92, 52) and the cross from 85 to 115 on each axis.
    dot.setLeft(x - 8);
    dot.setTop(y - 8);
    Picture1->line(PlanElement::SourceHorizontal).setPoints(x - 15, y, x + 15, y);
    Picture1->line(PlanElement::SourceVertical).setPoints(x, y - 15, x, y + 15);
    for (PlanElement part : SourceMarker)
        Picture1->overlay(part).setVisible(true);
}

void Form1::chooseShapeTool(int tool)
{
    SurveyRecord &survey = Survey();
    survey.Window.EditTool = tool;

    // An element already on the canvas stays where it is; a new one gets its first place.
    if (tool == SourceTool) {
        // A source already placed keeps its position, so choosing the tool again only lets the
        // next click move it.
        if (!Picture1->shape(PlanElement::SourceDot).isVisible()) {
            survey.SourceX = 0;
            survey.SourceY = 0;
            placeSource(0, 0);
            setButtonColor(Command13, buttonFaceColor());
        }
        return;
    }

    // Every caller passes one of the box tools here, so the entry exists.
    const PlanEntry &element = *boxOfTool(tool);
    const PlanBoxFields &box = element.box;
    // Top, left, width, height when the element is first placed.
    double top = -5, left = -5, width = 100, height = 50;
    double outlineOffset = 0;
    if (tool == RoomTool) {
        top = left = 0;
        // The room starts one hundred units per grid point, the spacing the canvas uses: a grid of
        // 4 by 3 points gives a room of 400 by 300.
        width = 100 * survey.PointCountX.toDouble();
        height = 100 * survey.PointCountY.toDouble();
        outlineOffset = -2; // the outline lies 2 units outside the stored corner
    } else if (tool == TableTool) {
        top = left = 0;
        width = 200;
        height = 80;
    }
    OverlayShape &shape = Picture1->shape(element.element);
    // EditTool was already set above, so a box that is already shown stays selected and the next
    // clicks move or stretch it instead of resetting it.
    if (shape.isVisible())
        return;
    // Top and left are stored as 16-bit integers, while width and height are stored as given.
    survey.*box.top = qint16(top);
    survey.*box.left = qint16(left);
    survey.*box.width = width;
    survey.*box.height = height;
    setButtonColor(toolButton(tool), buttonFaceColor());
    // For the room, the outline is drawn at (-2, -2) while the record keeps (0, 0).
    shape.setBounds(left + outlineOffset, top + outlineOffset, width, height);
    shape.setVisible(true);
}

void Form1::chooseNoteTool(int tool)
{
    SurveyRecord &survey = Survey();
    const PlanEntry &note = *noteOfTool(tool);
    // The prompt is prefilled with the stored string; an empty answer leaves the stored text, the
    // label and the button colour unchanged, but the tool is still selected below, so clicks can
    // still move an existing label.
    const QString answer
        = Dialogs().inputBox(QStringLiteral("文字列を入力してください"), programTitle(), survey.*note.text);
    if (!answer.isEmpty()) {
        survey.*note.text = answer;
        OverlayLabel &label = Picture1->label(note.element);
        label.setText(answer);
        label.setVisible(true);
        setButtonColor(toolButton(tool), buttonFaceColor());
    }
    survey.Window.EditTool = tool;
}

void Form1::Command14_Click()
{
    chooseShapeTool(RoomTool);
}
void Form1::Command13_Click()
{
    chooseShapeTool(SourceTool);
}
void Form1::Command15_Click()
{
    chooseShapeTool(TableTool);
}
void Form1::Command10_Click()
{
    chooseShapeTool(EllipseTool);
}
void Form1::Command11_Click()
{
    chooseShapeTool(Rect1Tool);
}
void Form1::Command2_Click()
{
    chooseShapeTool(Rect2Tool);
}
void Form1::Command5_Click()
{
    chooseShapeTool(Rect3Tool);
}
void Form1::Command12_Click()
{
    chooseNoteTool(Note1Tool);
}
void Form1::Command17_Click()
{
    chooseNoteTool(Note2Tool);
}
void Form1::Command18_Click()
{
    chooseNoteTool(Note3Tool);
}

void Form1::Picture1_MouseDown(Qt::MouseButton button, QPointF user)
{
    // The point tool takes clicks for point entry; every other tool turns the click into a layout
    // position.
    const int tool = Survey().Window.EditTool.toInt();
    if (tool == PointTool) {
        pickPoint(user);
        return;
    }
    // Positions arrive from the canvas as single-precision values.
    const float x = float(user.x());
    const float y = float(user.y());
    const bool leftButton = button == Qt::LeftButton;
    // The source and the text strings follow either mouse button; for the room, the ellipse and
    // the other boxes, the left button moves the element and any other button falls through to the
    // stretch branch.
    if (tool == SourceTool)
        placeSourceAt(x, y);
    else if (tool == RoomTool && leftButton)
        placeRoomCorner(x, y);
    else if (tool == EllipseTool && leftButton)
        centreEllipseAt(x, y);
    else if (boxOfTool(tool) && leftButton)
        placeBoxCorner(tool, x, y);
    else if (boxOfTool(tool))
        stretchBoxTo(tool, x, y);
    else if (noteOfTool(tool))
        placeNoteAt(tool, x, y);
}

void Form1::placeSourceAt(float x, float y)
{
    SurveyRecord &survey = Survey();
    survey.SourceX = x;
    survey.SourceY = y;
    placeSource(x, y);
}

void Form1::placeRoomCorner(float x, float y)
{
    OverlayShape &room = Picture1->shape(PlanElement::Room);
    // The outline sits 2 units above and left of the corner kept in the record, the same offset
    // that chooseShapeTool gives the room when it is first placed.
    room.setTop(double(y) - 2);
    room.setLeft(double(x) - 2);
    Survey().RoomTop = y;
    Survey().RoomLeft = x;
}

void Form1::placeBoxCorner(int tool, float x, float y)
{
    const PlanEntry &element = *boxOfTool(tool);
    OverlayShape &shape = Picture1->shape(element.element);
    shape.setTop(y);
    shape.setLeft(x);
    Survey().*element.box.top = y;
    Survey().*element.box.left = x;
}

// The lower-right corner of a box, the ellipse or the room (whose outline reaches 2 units
// beyond the click). Each side changes only if it stays positive.
void Form1::stretchBoxTo(int tool, float x, float y)
{
    const PlanEntry &element = *boxOfTool(tool);
    const double reach = tool == RoomTool ? 2 : 0;
    OverlayShape &shape = Picture1->shape(element.element);
    // The room's outline already starts 2 units before its corner, so adding 2 makes its edge
    // reach the click: with the outline's left at 48 (a click at 50), a second click at 250 gives
    // a width of 250 + 2 - 48 = 204.
    const double width = double(x) + reach - shape.left();
    if (width > 0) {
        shape.setWidth(width);
        Survey().*element.box.width = width;
    }
    const double height = double(y) + reach - shape.top();
    if (height > 0) {
        shape.setHeight(height);
        Survey().*element.box.height = height;
    }
}

void Form1::centreEllipseAt(float x, float y)
{
    OverlayShape &ellipse = Picture1->shape(PlanElement::Ellipse);
    // The ellipse keeps its current size and is centred on the click: one that is 100 by 50,
    // clicked at (200, 100), gets its top at 75 and its left at 150.
    const double top = double(y) - ellipse.height() / 2;
    const double left = double(x) - ellipse.width() / 2;
    ellipse.setTop(top);
    ellipse.setLeft(left);
    Survey().EllipseTop = top;
    Survey().EllipseLeft = left;
}

void Form1::placeNoteAt(int tool, float x, float y)
{
    const PlanEntry &note = *noteOfTool(tool);
    OverlayLabel &label = Picture1->label(note.element);
    label.setTop(y);
    label.setLeft(x);
    Survey().*note.point.y = y;
    Survey().*note.point.x = x;
}

void Form1::Command16_Click()
{
    SurveyRecord &survey = Survey();
    const int tool = survey.Window.EditTool.toInt();
    // Deleting the source writes -1, which the restore step reads as unplaced because it needs
    // both coordinates above zero.
    if (tool == SourceTool) {
        survey.SourceX = -1;
        survey.SourceY = -1;
        for (PlanElement part : SourceMarker)
            Picture1->overlay(part).setVisible(false);
    } else if (const PlanEntry *element = boxOfTool(tool)) {
        OverlayShape &shape = Picture1->shape(element->element);
        shape.setBounds(0, 0, 0, 0);
        shape.setVisible(false);
        const PlanBoxFields &box = element->box;
        survey.*box.top = 0;
        survey.*box.left = 0;
        survey.*box.width = 0;
        survey.*box.height = 0;
    } else if (const PlanEntry *note = noteOfTool(tool)) {
        survey.*note->point.x = 0;
        survey.*note->point.y = 0;
        (survey.*note->text).clear();
        Picture1->label(note->element).setVisible(false);
    }
    // The button goes back to the colour of an absent element, and with no tool chosen afterwards,
    // further clicks place nothing.
    if (QPushButton *button = toolButton(tool))
        setButtonColor(button, ToolAbsentColor);
    survey.Window.EditTool = NoTool;
}

void Form1::Picture1_MouseMove(QPointF user)
{
    // One grid step is 100 canvas units, so the readout is in the spacing's centimetres: with a
    // spacing of 50, a cursor at x = 300 reads 150.
    const double spacing = Survey().MeshSpacingCm.toDouble();
    // The position is first cut to single precision, the same way mouse-down handles it, so the
    // readout matches the value a click would store.
    Text12->setText(formatWholeNumber(double(float(user.x())) * spacing / 100));
    Text17->setText(formatWholeNumber(double(float(user.y())) * spacing / 100));
}

void Form1::Command20_Click()
{
    if (Dialogs().message(QStringLiteral("　配置図の設定を完了していいですか？　"), MessageStyle::YesNo)
        != DialogAnswer::Yes)
        return;
    SurveyRecord &survey = Survey();
    survey.Window.EditTool = NoTool;
    // Only a survey with SurveyOrigin 0, as set when a new survey is started, locks its layout
    // tools here; any other survey keeps them usable when the condition step opens.
    if (survey.SurveyOrigin.toInt() == 0) {
        for (QPushButton *tool :
            { Command10, Command11, Command12, Command13, Command14, Command15, Command16, Command17,
                Command18, Command2, Command5, UnderlayLoadButton, UnderlayPlaceButton })
            tool->setEnabled(false);
        Text12->clear();
        Text17->clear();
        // The cursor readout goes; the mesh spacing stays shown beside its caption.
        for (QWidget *readout :
            std::initializer_list<QWidget *> { Text12, Text17, Label33, Label34, Label38 })
            readout->hide();
    }
    openConditionStep();
}
