#pragma once

class QCoreApplication;
class QTranslator;

// Installs Qt's own Japanese texts (the buttons of message boxes, the file and print dialogs) on
// `app`, so that the dialogs Qt draws speak the program's language. Returns the installed
// translator (owned by `app`), or nullptr when Qt's Japanese translation is not installed, in
// which case Qt's dialogs stay in English.
QTranslator *installQtJapaneseTranslation(QCoreApplication &app);
