// Distances in cm along the top and left edges of the map, outside its frame, never touching.
#include "drawing/EdgeCoordinates.h"
#include "MonospaceMeasure.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Points `pitch` apart, the frame one pitch beyond them, as the grid set-up draws a map.
EdgeCoordinateRequest gridRequest(int nx, int ny, double pitch, double spacingCm)
{
    EdgeCoordinateRequest request;
    request.frame = QRectF(100, 100, pitch * (nx + 1), pitch * (ny + 1));
    for (int i = 0; i < nx; ++i)
        request.columns.push_back(100 + pitch * (i + 1));
    for (int j = 0; j < ny; ++j)
        request.rows.push_back(100 + pitch * (j + 1));
    request.spacingCm = spacingCm;
    request.measure = monospaceMeasure(7);
    return request;
}

TEST(EdgeCoordinatesTest, DistancesStandOutsideTheFrameApartFromEachOther)
{
    const struct {
        const char *name;
        EdgeCoordinateRequest request;
        QStringList top; // the texts above the frame, left to right
        QStringList left; // the texts left of it, top to bottom ("cm" at the corner among them)
    } cases[] = {
        { "2 × 2 points 100 cm apart", gridRequest(2, 2, 180, 100), { "0", "100" }, { "0", "100", "cm" } },
        { "13 × 11 at 50 cm, room for every one", gridRequest(13, 11, 38, 50),
            { "0", "50", "100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600" },
            { "0", "50", "100", "150", "200", "250", "300", "350", "400", "450", "500", "cm" } },
        // 25 points 18 units apart: "1200" (16.8 wide and its gap) needs every second column.
        { "25 × 25 at 50 cm: every second distance", gridRequest(25, 25, 18, 50),
            { "0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200" },
            { "0", "50", "100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650",
                "700", "750", "800", "850", "900", "950", "1000", "1050", "1100", "1150", "1200", "cm" } },
        { "spacing of half a centimetre", gridRequest(3, 2, 100, 0.5), { "0", "0.5", "1" },
            { "0", "0.5", "cm" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<EdgeText> texts = placeEdgeCoordinates(c.request);
        QStringList top, left;
        for (const EdgeText &t : texts) {
            EXPECT_FALSE(boxesOverlap(t.box, c.request.frame)) << t.text.toStdString();
            (t.box.bottom() <= c.request.frame.top() && t.box.left() >= c.request.frame.left() ? top : left)
                << t.text;
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(left, c.left);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(boxesOverlap(texts[i].box, texts[j].box))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
        // The room asked for holds every text.
        const QMarginsF room = edgeCoordinateRoom(c.request);
        const QRectF withRoom = c.request.frame.marginsAdded(QMarginsF(room.left(), room.top(), 0, 0));
        for (const EdgeText &t : texts)
            EXPECT_TRUE(withRoom.contains(t.box)) << t.text.toStdString();
    }
}

} // namespace
