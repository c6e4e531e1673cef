// Step ② of the input window: the room layout drawn with the tool buttons on the input canvas,
// applied at once to the map and print page canvases.
#include "input/Form1.h"

#include "input/NumberPattern.h"
#include "survey/SurveyRecord.h"
#include "ui/Canvas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Form1::openLayoutStep()
{
    // Hides the point-entry parts of step ① and shows the layout tools, the cursor readout and the
    // end-of-step command.
    SurveyRecord &survey = Survey();
    Picture3->show();
    // The point entry fields are emptied and disabled, so no dose can be entered while the layout
    // is drawn.
    Text9->clear();
    Text10->clear();
    Text9->setEnabled(false);
    Text10->setEnabled(false);
    Text11->setEnabled(false);
    Picture1->shape(QStringLiteral("Shape1")).setVisible(false);
    Picture1->line(QStringLiteral("Line5")).setVisible(false);
    Picture1->line(QStringLiteral("Line6")).setVisible(false);
    for (QPushButton *tool : {Command14, Command13, Command15, Command10, Command11, Command2,
                              Command5, Command12, Command17, Command18, Command16})
        tool->show();
    Text12->clear();
    Text17->clear();
    Text12->show();
    Text17->show();
    for (QLabel *label : {Label33, Label34, Label35, Label36})
        label->show();
    // −1 chooses no tool: a canvas click then does nothing until EditTool is set otherwise.
    survey.EditTool = -1;
    Command20->setEnabled(true);
    Picture4->show();
    Command14->setFocus();
}

void Form1::Picture1_MouseDown(Qt::MouseButton button, QPointF user)
{
    Q_UNUSED(button);
    // Only tool 0 acts on a click, by picking a grid point; every other value, −1 included,
    // ignores it.
    switch (Survey().EditTool.toInt()) {
    case 0:
        pickPoint(user);
        break;
    default:
        break;
    }
}

void Form1::Picture1_MouseMove(QPointF user)
{
    // The canvas holds 100 user units per mesh interval, so x = 250 with a 50 cm spacing shows
    // 125.
    const double spacing = Survey().MeshSpacingCm.toDouble();
    Text12->setText(formatWholeNumber(user.x() * spacing / 100));
    Text17->setText(formatWholeNumber(user.y() * spacing / 100));
}
