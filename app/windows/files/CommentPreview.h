#pragma once

#include <QString>

class QLineEdit;

// The comment preview of the file windows: the first line of the file at `path` becomes the
// survey's DataComment and is shown in `box`. A file that cannot be read (or no file: an empty
// path) empties the box and leaves the record alone.
void ShowCommentPreview(const QString &path, QLineEdit &box);
