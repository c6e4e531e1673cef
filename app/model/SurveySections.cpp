#include "model/SurveySections.h"

#include "model/NumberFormat.h"
#include "model/SurveyTextReader.h"
#include "model/SurveyTextWriter.h"

#include <iterator>

namespace {

struct TextField {
    const char *caption; // shown in an error about the field
    QString SurveyRecord::*field;
};

const TextField conditionFields[] = {
    { "検査室名", &SurveyRecord::RoomName },
    { "装置型名", &SurveyRecord::DeviceModel },
    { "Ｘ線管電圧", &SurveyRecord::TubeVoltage },
    { "Ｘ線管電流", &SurveyRecord::TubeCurrent },
    { "撮影モード", &SurveyRecord::ExposureMode },
    { "時間（秒）", &SurveyRecord::ExposureTime },
    { "ファントム", &SurveyRecord::Phantom },
    { "測定点 床上", &SurveyRecord::MeasureHeightCm },
    { "測定機器", &SurveyRecord::Instrument },
    { "測定者", &SurveyRecord::Measurer },
    { "測定日", &SurveyRecord::MeasureDate },
    { "単位", &SurveyRecord::DoseUnit },
    { "線束方向", &SurveyRecord::BeamDirection },
};

using SurveySections::NumberField;

const NumberField scaleNumbers[] = {
    &SurveyRecord::CanvasScaleHeight,
    &SurveyRecord::CanvasScaleWidth,
    &SurveyRecord::CanvasScaleTop,
    &SurveyRecord::CanvasScaleLeft,
    &SurveyRecord::CanvasFontSize,
};

} // namespace

namespace SurveySections {

const NumberField layoutNumbers[28] = {
    &SurveyRecord::SourceX,
    &SurveyRecord::SourceY,
    &SurveyRecord::RoomTop,
    &SurveyRecord::RoomLeft,
    &SurveyRecord::RoomWidth,
    &SurveyRecord::RoomHeight,
    &SurveyRecord::TableTop,
    &SurveyRecord::TableLeft,
    &SurveyRecord::TableWidth,
    &SurveyRecord::TableHeight,
    &SurveyRecord::EllipseTop,
    &SurveyRecord::EllipseLeft,
    &SurveyRecord::EllipseWidth,
    &SurveyRecord::EllipseHeight,
    &SurveyRecord::Rect1Top,
    &SurveyRecord::Rect1Left,
    &SurveyRecord::Rect1Width,
    &SurveyRecord::Rect1Height,
    &SurveyRecord::Rect2Top,
    &SurveyRecord::Rect2Left,
    &SurveyRecord::Rect2Width,
    &SurveyRecord::Rect2Height,
    &SurveyRecord::Rect3Top,
    &SurveyRecord::Rect3Left,
    &SurveyRecord::Rect3Width,
    &SurveyRecord::Rect3Height,
    &SurveyRecord::Note1X,
    &SurveyRecord::Note1Y,
};

const NoteFields notes[3] = {
    { "文字列①", &SurveyRecord::Note1X, &SurveyRecord::Note1Y, &SurveyRecord::Note1Text },
    { "文字列②", &SurveyRecord::Note2X, &SurveyRecord::Note2Y, &SurveyRecord::Note2Text },
    { "文字列③", &SurveyRecord::Note3X, &SurveyRecord::Note3Y, &SurveyRecord::Note3Text },
};

bool readNumbers(
    SurveyTextReader &reader, SurveyRecord &record, const NumberField *first, const NumberField *last)
{
    for (; first != last; ++first) {
        if (!reader.readNumber(record.**first))
            return false;
    }
    return true;
}

void writeConditions(SurveyTextWriter &writer, const SurveyRecord &record)
{
    for (const TextField &item : conditionFields)
        writer.text(QString::fromUtf8(item.caption), record.*item.field);
}

bool readConditions(SurveyTextReader &reader, SurveyRecord &record)
{
    for (const TextField &item : conditionFields) {
        if (!reader.readText(record.*item.field))
            return false;
    }
    return true;
}

void writeLayoutAndScale(SurveyTextWriter &writer, const SurveyRecord &record)
{
    // The 28 numbers end with Note1X and Note1Y; then each note's text, the others' positions.
    for (NumberField field : layoutNumbers)
        writer.plainNumber(record.*field);
    for (const NoteFields &note : notes) {
        if (&note != &notes[0]) {
            writer.plainNumber(record.*note.x);
            writer.plainNumber(record.*note.y);
        }
        writer.text(QString::fromUtf8(note.caption), record.*note.text);
    }
    for (NumberField field : scaleNumbers)
        writer.plainNumber(record.*field);
}

bool readLayoutAndScale(SurveyTextReader &reader, SurveyRecord &record)
{
    if (!readNumbers(reader, record, std::begin(layoutNumbers), std::end(layoutNumbers)))
        return false;
    for (const NoteFields &note : notes) {
        if (&note != &notes[0] && !(reader.readNumber(record.*note.x) && reader.readNumber(record.*note.y)))
            return false;
        if (!reader.readText(record.*note.text))
            return false;
    }
    return readNumbers(reader, record, std::begin(scaleNumbers), std::end(scaleNumbers));
}

void recordDoseRange(SurveyRecord &record, int pointsX, int pointsY)
{
    const SurveyValue *largest = &record.MeasuredDose[1][1];
    const SurveyValue *smallest = largest;
    for (int j = 1; j <= pointsY; ++j) {
        for (int i = 1; i <= pointsX; ++i) {
            const SurveyValue &value = record.MeasuredDose[i][j];
            if (value.toDouble() > largest->toDouble())
                largest = &value;
            if (value.toDouble() < smallest->toDouble())
                smallest = &value;
        }
    }
    record.DoseMax = *largest;
    record.DoseMin = *smallest;
}

void writeRatios(SurveyTextWriter &writer, const SurveyRecord &record)
{
    writer.formatted(NumberFormat::twoDotThree(record.CanvasRatioA.toDouble()));
    writer.formatted(NumberFormat::twoDotThree(record.CanvasRatioB.toDouble()));
}

bool readRatios(SurveyTextReader &reader, SurveyRecord &record)
{
    return reader.readNumber(record.CanvasRatioA) && reader.readNumber(record.CanvasRatioB);
}

} // namespace SurveySections
