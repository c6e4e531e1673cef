// The page inspector read from a picture: texts, markers and frame where the page files put them
// on the A4 sheet, and each kind of collision found.
#include "PictureInspection.h"
#include "scene/CanvasPicture.h"

#include <gtest/gtest.h>

namespace {

// A map of user X −100..1100 and Y −100..700 drawn at 300 dpi, its own width filling the sheet
// inside the margins.
void setUpMap(CanvasPicture &picture)
{
    picture.setLayoutSize(QSize(720, 480));
    picture.setImageDpi(300);
    picture.setScaleLeft(-100);
    picture.setScaleTop(-100);
    picture.setScaleWidth(1200);
    picture.setScaleHeight(800);
    picture.clear();
    picture.setFontSize(9);
}

void writeAt(CanvasPicture &picture, QPointF topLeft, const QString &text)
{
    picture.setCurrentX(topLeft.x());
    picture.setCurrentY(topLeft.y());
    picture.printText(text);
}

TEST(PictureInspectionTest, PlacesTheMapOnTheSheetInsideItsMargins)
{
    CanvasPicture picture;
    setUpMap(picture);
    picture.drawCircle({ 0, 0 }, 6, Qt::black);
    const PageInventory page = inventoryOf(picture);
    EXPECT_NEAR(page.sheet.width(), 595.3, 0.1);
    EXPECT_NEAR(page.margin, 28.35, 0.01);
    ASSERT_TRUE(page.mapFrame);
    EXPECT_NEAR(page.mapFrame->left(), page.margin, 0.01);
    EXPECT_NEAR(page.mapFrame->right(), page.sheet.width() - page.margin, 0.01);
    ASSERT_EQ(page.markers.size(), 1u);
    // User (0, 0) lies a twelfth of the map's width from its left edge.
    EXPECT_NEAR(page.markers[0].center().x(), page.margin + page.mapFrame->width() / 12, 0.01);
    EXPECT_TRUE(pageProblems(page).empty()) << describeProblems(pageProblems(page)).toStdString();
}

TEST(PictureInspectionTest, FindsEachKindOfCollision)
{
    const struct {
        const char *what;
        PageProblemKind kind;
        QPointF first; // top-left of "1230", user units
        QPointF second; // top-left of "4560"
    } cases[] = {
        { "texts over each other", PageProblemKind::TextsOverlap, { 300, 300 }, { 310, 305 } },
        { "a text over the marker at (500, 500)", PageProblemKind::TextOverMarker, { 480, 490 },
            { 100, 100 } },
        { "a text across the frame's lower edge", PageProblemKind::TextCrossesFrame, { 300, 690 },
            { 100, 100 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CanvasPicture picture;
        setUpMap(picture);
        picture.drawCircle({ 500, 500 }, 6, Qt::black);
        writeAt(picture, c.first, QStringLiteral("1230"));
        writeAt(picture, c.second, QStringLiteral("4560"));
        const std::vector<PageProblem> problems = pageProblems(inventoryOf(picture));
        ASSERT_EQ(problems.size(), 1u) << describeProblems(problems).toStdString();
        EXPECT_EQ(problems[0].kind, c.kind);
        EXPECT_EQ(problems[0].text.text, QStringLiteral("1230"));
    }
}

TEST(PictureInspectionTest, ACurveLabelCoversItsTurnedBoxOnly)
{
    // A label turned by 45° about (600, 300), 200 long and 20 high: its box's bounds reach over
    // (640, 230), its turned box does not; it lies over (560, 250).
    const QPointF centre(600, 300);
    const QPointF along(70.71, 70.71), across(-7.07, 7.07);
    const QPolygonF turned({ centre - along - across, centre + along - across, centre + along + across,
        centre - along + across });
    for (const auto &[at, overlapping] :
        { std::pair { QPointF(640, 230), false }, std::pair { QPointF(560, 250), true } }) {
        CanvasPicture picture;
        setUpMap(picture);
        picture.drawHaloText(QStringLiteral("2000"), centre, 45, Qt::black, turned);
        writeAt(picture, at, QStringLiteral("1230"));
        const std::vector<PageProblem> problems = pageProblems(inventoryOf(picture));
        EXPECT_EQ(problems.size(), overlapping ? 1u : 0u) << describeProblems(problems).toStdString();
    }
}

} // namespace
