#include "windows/map/Form10.h"

#include "windows/map/Form5.h"

Form10 &Form10::instance()
{
    return SingleWindow<Form10>::get();
}

Form10::Form10()
    // Composed replay-only: printing and PDF or SVG files replay the drawing, and a PNG file
    // paints the page image when it is made (Form5::Command17_Click).
    : Picture1(std::make_unique<PagePicture>(true))
{
    setWindowTitle(QStringLiteral("　散乱線分布図"));
}

void Form10::setSurveyFontSize(double points, double textScale)
{
    m_fontPoints = points;
    m_textScale = textScale;
}

PagePicture &Form10::page()
{
    // Drawn again in place (the composition clears it first), so that a page taken before stays
    // a valid page; replay-only again when its image was painted for a PNG file.
    Picture1->picture().setReplayOnly(true);
    Picture1->setSurveyFontSize(m_fontPoints, m_textScale);
    Form5::instance().composePrintPage(*Picture1);
    return *Picture1;
}
