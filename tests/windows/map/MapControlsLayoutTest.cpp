// The map window's controls each have a place of their own: buttons, check boxes and boxes added
// beside the original ones (the row under the map has grown) must neither cover one another nor
// leave the window.
#include "MapTestSupport.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <vector>

namespace {

struct PlacedControl {
    QWidget *widget;
    QRect rect; // in the window's coordinates
};

std::vector<PlacedControl> placedControls(QWidget &window)
{
    std::vector<PlacedControl> placed;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget);
        if (control && widget->isVisibleTo(&window))
            placed.push_back({ widget, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()) });
    }
    return placed;
}

} // namespace

TEST_F(MapWindowTest, NoTwoControlsOverlapAndEachLiesInsideTheWindow)
{
    Form5 &form = Form5::instance();
    const std::vector<PlacedControl> placed = placedControls(form);
    ASSERT_GT(placed.size(), 20u);
    const QRect window(QPoint(0, 0), form.size());
    for (std::size_t a = 0; a < placed.size(); ++a) {
        EXPECT_TRUE(window.contains(placed[a].rect))
            << placed[a].widget->objectName().toStdString() << " leaves the window";
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
            if (placed[a].widget->isAncestorOf(placed[b].widget)
                || placed[b].widget->isAncestorOf(placed[a].widget))
                continue;
            EXPECT_FALSE(placed[a].rect.intersects(placed[b].rect))
                << placed[a].widget->objectName().toStdString() << " ("
                << placed[a].widget->property("text").toString().toStdString() << ") and "
                << placed[b].widget->objectName().toStdString() << " ("
                << placed[b].widget->property("text").toString().toStdString() << ") overlap";
        }
    }
}
