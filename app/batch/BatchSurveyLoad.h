#pragma once

#include "files/FileResult.h"

#include <QString>

// Opens a saved survey (".kvd" or ".bnp") in the hidden map window the way the data file
// window's "OK" does: the record filled from the file, "B2F.dat" written in the current
// directory, the map window's boxes, scales and fonts set, the layout drawn, the engine step
// ready. The map window is not shown.
FileResult LoadSurveyForBatch(const QString &path);
