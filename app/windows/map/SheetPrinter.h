#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <vector>

class CanvasPicture;
class QWidget;

// Prints the map window's sheets (the page and the pages after it, the sheet to post) on A4 with
// the sheet's margins, as the page files have them, each picture fitted inside the margins with
// its proportions kept, at the top; then says where they went, or that they could not be printed.
class SheetPrinter {
public:
    // `what` names the sheet in the messages ("散乱線分布図", "掲示用の用紙"); `documentName` is
    // the print job's name.
    SheetPrinter(const QString &documentName, QPageLayout::Orientation orientation, const QString &what);

    // The printer dialog; false when it was cancelled.
    bool choose(QWidget *parent);
    // Prints `pages` in order, one per sheet of paper.
    void print(const std::vector<const CanvasPicture *> &pages);

private:
    QPrinter m_printer;
    QString m_what;
};
