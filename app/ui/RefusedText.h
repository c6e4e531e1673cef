#pragma once

class QLineEdit;

// Leaves a refused text in its box for the user to correct instead of retyping: the box gets
// the focus and the whole text is selected.
void keepForCorrection(QLineEdit *box);
