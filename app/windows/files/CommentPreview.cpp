/*
 * Reads the chosen file's first line into the survey record and the comment box.
 */
#include "windows/files/CommentPreview.h"

#include "model/SurveyDataFile.h"
#include "model/SurveyRecord.h"

#include <QLineEdit>

void ShowCommentPreview(const QString &path, QLineEdit &box)
{
    QString comment;
    if (path.isEmpty() || !SurveyDataFile::readFirstLine(path, comment)) {
        box.clear();
        return;
    }
    // Only a successful read changes the record.
    Survey().DataComment = comment;
    box.setText(comment);
}
