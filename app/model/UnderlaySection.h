#pragma once

#include "model/PlanUnderlay.h"

#include <QString>

#include <optional>

class SurveyTextReader;
class SurveyTextWriter;

// The underlay as a section after the last line of a survey data file, a provisional file or the
// recovery copy. A survey without an underlay writes no section, so its file stays as it was.
//
// Layout, one item a line: the caption "[平面図]", the section version (1), the image's file name
// (relative to the survey's file), the page of a PDF (0 for an image file), the first point's
// pixel column, pixel row, X and Y in cm, the same for the second point, the opacity in percent.
namespace UnderlaySection {

extern const QString Caption;

void write(SurveyTextWriter &writer, const PlanUnderlay &underlay);

// Reads the section whose caption is the next line. Numbers outside what a placement can hold
// fail naming their line.
bool read(SurveyTextReader &reader, std::optional<PlanUnderlay> &underlay);

} // namespace UnderlaySection
