#pragma once

#include <QString>

// The batch mode's lines on standard error: "kelvo: " and the text, flushed at once so that they
// stand in order with the engine's.
void printBatchLine(const QString &text);
