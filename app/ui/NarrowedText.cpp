/*
 * Shrinks a line edit's font stretch so its whole text fits the box; the stretch is worked out
 * again on each text change and once when first attached.
 */
#include "ui/NarrowedText.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int NarrowestStretch = 60;
// The room the frame and the inner margins of a line edit take beside the text, in pixels.
constexpr int InnerMargins = 4;

void narrowToFit(QLineEdit &box)
{
    QFont font = box.font();
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(box.text());
    const int room = box.contentsRect().width() - 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
        - 2 * InnerMargins;
    // Stretch is the room as a percentage of the unstretched width, never below 60: room 150 and
    // needed 200 give 75, needed 400 gives 60, and no room keeps 100.
    const int stretch = needed > room && room > 0 ? std::max(NarrowestStretch, room * 100 / needed) : 100;
    if (box.font().stretch() == stretch || (stretch == 100 && box.font().stretch() == QFont::AnyStretch))
        return;
    font.setStretch(stretch);
    box.setFont(font);
    box.setCursorPosition(0);
}

} // namespace

void keepTextNarrowedToFit(QLineEdit &box)
{
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] { narrowToFit(box); });
    narrowToFit(box);
}
