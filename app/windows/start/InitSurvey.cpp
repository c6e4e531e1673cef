#include "windows/start/InitSurvey.h"

#include "model/SurveyRecord.h"
#include "ui/Canvas.h"
#include "windows/input/Form1.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Empties a choice list and fills it; the last entry is empty so that the box may stay empty.
void fillChoices(QComboBox *box, const QStringList &entries, const QString &defaultText)
{
    box->clear();
    box->addItems(entries);
    box->addItem(QString());
    box->setCurrentText(defaultText);
}

} // namespace

void InitSurvey()
{
    Form1 &form = Form1::instance();
    SurveyRecord &survey = Survey();

    fillChoices(form.Combo1,
        { QStringLiteral("μSv/h"), QStringLiteral("μSv"), QStringLiteral("μGy/h"), QStringLiteral("μGy") },
        QStringLiteral("μSv/h"));
    survey.DoseUnit = QStringLiteral("μSv/h");
    fillChoices(form.Combo2, { QStringLiteral("水"), QStringLiteral("PMMA"), QStringLiteral("人体模型") },
        QStringLiteral("水"));
    fillChoices(form.Combo3, { QStringLiteral("下向き"), QStringLiteral("上向き"), QStringLiteral("横向き") },
        QStringLiteral("下向き"));

    form.Option12->setChecked(true);
    form.Text7->setText(QStringLiteral("連続"));
    for (QLineEdit *box : { form.Text3, form.Text4, form.Text5, form.Text6, form.Text8, form.Text14 })
        box->clear();
    form.Text13->setText(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
    form.Text16->setText(QStringLiteral("100"));
    form.Text15->setText(QStringLiteral("50"));
    survey.MeshSpacingCm = 50;
    for (int level = 1; level <= SurveyRecord::LevelCount; ++level)
        survey.LevelValues[level] = 0;

    // Grids, boxes, buttons, layout elements and labels as before any grid set-up.
    form.resetToGridSetup();

    // The text strings sit where a never-placed one sits, with no text until the layout step
    // places them.
    for (PlanElement note : PlanNotes) {
        const PlanEntry &entry = planEntry(note);
        OverlayLabel &label = form.Picture1->label(note);
        label.setLeft(entry.unplacedPoint.x);
        label.setTop(entry.unplacedPoint.y);
        survey.*entry.point.x = entry.unplacedPoint.x;
        survey.*entry.point.y = entry.unplacedPoint.y;
        (survey.*entry.text).clear();
    }
}
