#pragma once

#include "ui/FormWindow.h"

#include <QDate>
#include <QDir>

class QFrame;
class QLabel;
class QPushButton;

// The start window: the hub from which a new map is started or a saved one reopened, and the
// only place from which the program ends (deleting the work files it leaves behind). Other windows
// return to it through its intents (StartIntents.h).
//
// Controls (name → caption → what it is for):
//   Shape2, Label5         → (white card), "今日は %1-%2-%3 です" (month, day, year) → today's date
//   Shape1                 → (grey-bordered card) → the board of the program's title
//   Picture1 … Picture4    → (push pins) → pin the card to the cork board
//   Label3, Label4         → "Kelvo" (yellow, its red shadow) → the program's name
//   Label1, Label2         → "X線診療室内 散乱線分布図作成" (yellow, its red shadow) → what it does
//   Command3               → "散乱線分布図 新規作成" → a new survey in the input window
//   Command4               → "散乱線分布図 検索・修正" → a saved survey from the data file window
//   Command5               → "終　了" → deletes the work files and ends the program
class Form7 : public FormWindow {
    Q_OBJECT
public:
    static Form7 &instance();
    Form7();

    void Form_Load() override;

    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // At program start: a recovery copy left by a kelvo that did not end normally is offered
    // (Yes restores it into the input window as a provisional load does, No deletes it). True
    // when the copy was restored.
    bool offerRecovery();

    // The program's first windows. Without `surveyPath`: this window, then the recovery offer.
    // With it (kelvo FILE.kvd): the recovery offer, then, unless a copy was restored, the survey
    // opened as the data file window opens it, in the map window; a survey that cannot be opened
    // gets that window's message and this window is shown instead.
    void begin(const QString &surveyPath = QString());

    // "今日は MM-dd-yyyy です", whatever the locale.
    static QString dateLine(const QDate &date);
    // Deletes "B2F.dat", "F2B_10.dat", "F2B_100.dat" and "Temp.dat" from `directory`, by exactly
    // these names (a link as itself), and the temporary files of an engine run that was killed; a
    // file that is missing or cannot be deleted is skipped.
    static void deleteWorkFiles(const QDir &directory);

protected:
    void Form_Unload(bool &cancel) override;

private:
    QFrame *Shape2;
    QLabel *Label5;
    QFrame *Shape1;
    QLabel *Picture1, *Picture3, *Picture2, *Picture4;
    QLabel *Label4, *Label3;
    QLabel *Label2, *Label1;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;

    void exitProgram();
};
