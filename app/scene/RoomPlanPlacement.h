#pragma once

class CanvasPicture;
struct SurveyRecord;

// The room plan of `survey` on `picture` (which has the plan's overlay elements): the source's
// cross and dot at their standard size, the room and the table always, the ellipse and each
// rectangle unless it stands where a never-placed one stands, and the notes with their texts.
// One call places the whole plan from the survey record.
void placeRoomPlan(CanvasPicture &picture, const SurveyRecord &survey);
