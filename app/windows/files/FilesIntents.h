#pragma once

class QString;
class QWidget;

// What the other windows ask of the file windows: the data file window and the provisional save
// and load dialogs. Each intent forwards to its window (created, hidden, on first use).

// At program start: the data file window created hidden, with its caption.
void prepareDataFileWindow();
// "散乱線分布図 検索・修正": the data file window shown with the file list read afresh.
void openDataFileWindow();
// kelvo FILE.kvd: the survey at `path` opened as the data file window's "OK" opens it, the map
// window shown; false, after that window's message, when it cannot be opened.
bool openSurveyAsDataFileWindow(const QString &path);
// "データ暫定保存" and "暫定データ読込": the dialog shown over `owner`, which it stays above.
void openProvisionalSave(QWidget &owner);
void openProvisionalLoad(QWidget &owner);
