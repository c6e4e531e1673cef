/*
 * Sets up the values a survey starts from: the condition texts the input window begins with, and
 * for a record read from a ".bnp" file, the fields that file does not hold, set to those texts or
 * to empty.
 */
#include "model/InitialValues.h"

#include "model/RoomPlan.h"
#include "model/SurveyRecord.h"

#include <QDate>

InitialConditionTexts initialConditionTexts()
{
    // The texts fill InitialConditionTexts in its member order. The date is taken anew at each
    // call.
    return {
        QStringLiteral("透視モード"),
        QStringLiteral("連続"),
        QStringLiteral("水"),
        QStringLiteral("下向き"),
        QStringLiteral("100"),
        QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")),
    };
}

void startFromInitialValuesOutsideBnp(SurveyRecord &record)
{
    const InitialConditionTexts initial = initialConditionTexts();
    // These fields have no initial text, so they are emptied rather than given one.
    for (QString *empty : { &record.RoomName, &record.DeviceModel, &record.TubeVoltage, &record.TubeCurrent,
             &record.Instrument, &record.Measurer })
        empty->clear();
    record.ExposureMode = initial.exposureMode;
    record.ExposureTime = initial.exposureTime;
    record.Phantom = initial.phantom;
    record.BeamDirection = initial.beamDirection;
    record.MeasureHeightCm = initial.measureHeightCm;
    record.MeasureDate = initial.measureDate;

    // A default SurveyValue means no spacing and no font size, so InitialMeshSpacingCm is not put
    // in here.
    record.MeshSpacingCm = SurveyValue();
    record.CanvasFontSize = SurveyValue();
    record.Evaluation.reset();
    record.Record = MeasurementRecord();
    record.Underlay.reset();
    // Rectangles ② and ③ go back to their unplaced boxes through the plan table's member pointers,
    // one record field per side.
    for (PlanElement rectangle : { PlanElement::Rect2, PlanElement::Rect3 }) {
        const PlanEntry &entry = planEntry(rectangle);
        record.*entry.box.top = entry.unplacedBox.top;
        record.*entry.box.left = entry.unplacedBox.left;
        record.*entry.box.width = entry.unplacedBox.width;
        record.*entry.box.height = entry.unplacedBox.height;
    }
}
