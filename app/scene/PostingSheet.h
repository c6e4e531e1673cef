#pragma once

#include "scene/CanvasPicture.h"
#include "scene/MapPageOptions.h"
#include "scene/MapScene.h"

struct SurveyRecord;

// The sheet posted at the room ("掲示用"): an A4 landscape picture at 300 dpi, read from a
// distance. Along the top the room's name (26 pt) and what the sheet is; on the left the map
// with its levels and the evaluation's boundary lines and points, the measured maximum ringed;
// on the right, in type of 14 pt and more, the dates of the measurement and of the next one, the
// measured maximum and where it lies, the legend of the levels and boundary lines, and the
// evaluation points with their verdicts.
class PostingSheet {
public:
    static constexpr double Dpi = 300;
    // Layout pixels (1/96 inch) of the sheet: A4 landscape.
    static constexpr int Width = 1246;
    static constexpr int Height = 881;

    PostingSheet();
    CanvasPicture &picture() { return m_picture; }
    const CanvasPicture &picture() const { return m_picture; }

private:
    CanvasPicture m_picture;
};

// Draws the sheet afresh from the survey and its map scene, the levels as the page draws them
// (pageLevels); `resultsLoaded` says whether the boundary lines and verdicts can be drawn.
void composePostingSheet(PostingSheet &sheet, const SurveyRecord &survey, const MapScene &scene,
    const MapPageOptions &options, bool resultsLoaded);

// The title over the sheet: "放射線測定結果（掲示用）".
extern const QString PostingTitle;
