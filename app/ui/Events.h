#pragma once

// Lets the window system deliver pending input and paint events before the running handler
// goes on (used between the phases of long drawing loops).
void processPendingEvents();
