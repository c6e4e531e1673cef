#pragma once

// The inventory of a page drawn into a picture (see PageInspection.h), read from the picture
// itself: texts and curve labels from its recorded drawing and annotations, the room plan's
// texts, the point markers (circles), the map frame (the area the user scale spans) and the A4
// sheet the printed part is fitted into, as the page files place it.
#include "PageInspection.h"

class CanvasPicture;

// The picture is taken non-const because its own font measuring is used for the text boxes; its
// font name and size are put back afterwards, bold and italic are left off.
PageInventory inventoryOf(CanvasPicture &picture);
