#include "ui/RefusedText.h"

#include <QLineEdit>

void keepForCorrection(QLineEdit *box)
{
    // The focus first: a focus change by mouse or program may move the cursor and drop the
    // selection.
    box->setFocus();
    box->selectAll();
}
