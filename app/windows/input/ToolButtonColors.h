#pragma once

#include <QColor>

// Background colours of the layout tool buttons: a tool whose element is not placed (never
// placed, deleted or reset) is light yellow; the delete button is pink.
inline const QColor ToolAbsentColor(255, 255, 192);
inline const QColor DeleteButtonColor(255, 192, 255);
