#pragma once

#include "ui/FormWindow.h"

#include <QDate>
#include <QDir>

class QFrame;
class QLabel;
class QPushButton;

// The start window: the hub from which a new map is started or a saved one reopened, and the
// only place from which the program ends (deleting the work files it leaves behind).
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
