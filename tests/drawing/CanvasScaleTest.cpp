/*
 * Checks that CanvasScale maps user points into a device rectangle and back, by a table of cases
 * each traced both ways to within 1e-9, and that a zero-sized scale or area still gives finite
 * coordinates.
 */
#include "drawing/CanvasScale.h"

#include <gtest/gtest.h>

namespace {
struct ScaleCase {
    const char *name;
    CanvasScale scale;
    QRectF area;
    QPointF user;
    QPointF device;
};

// The input canvas scale of a 5 x 4 grid (width 600, height 565.714, left -100, top -132.857).
const CanvasScale gridScale(-100, -132.857, 600, 565.714);

// The expected device point is the area's origin plus (user minus scale origin) times area size
// over scale size: (35 − 10) × 400 / 100 + 50 = 150, and with height −100 user y 75 gives (75 −
// 100) × 100 / −100 = 25.
const ScaleCase scaleCases[] = {
    { "origin maps to the area's corner", CanvasScale(0, 0, 100, 50), QRectF(0, 0, 200, 100), { 0, 0 },
        { 0, 0 } },
    { "far corner maps to the area's far corner", CanvasScale(0, 0, 100, 50), QRectF(0, 0, 200, 100),
        { 100, 50 }, { 200, 100 } },
    { "negative left and top shift the picture", gridScale, QRectF(0, 0, 705, 665), { 0, 0 },
        { 100 * 705 / 600.0, 132.857 * 665 / 565.714 } },
    { "area offset on the device", CanvasScale(10, 20, 100, 100), QRectF(50, 60, 400, 400), { 35, 45 },
        { 150, 160 } },
    { "negative height turns Y upwards", CanvasScale(0, 100, 100, -100), QRectF(0, 0, 100, 100), { 25, 75 },
        { 25, 25 } },
};

TEST(CanvasScaleTest, MapsUserUnitsToDeviceAndBack)
{
    for (const ScaleCase &c : scaleCases) {
        SCOPED_TRACE(c.name);
        const QPointF device = c.scale.toDevice(c.user, c.area);
        EXPECT_NEAR(device.x(), c.device.x(), 1e-9);
        EXPECT_NEAR(device.y(), c.device.y(), 1e-9);
        // The reverse mapping starts from the expected device point rather than the computed one,
        // so toUser is checked on its own and not only as an inverse of toDevice.
        const QPointF back = c.scale.toUser(c.device, c.area);
        EXPECT_NEAR(back.x(), c.user.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.user.y(), 1e-9);
    }
}

TEST(CanvasScaleTest, ZeroSizesNeitherDivideByZeroNorProduceNaN)
{
    const CanvasScale flat(5, 5, 0, 0);
    const QPointF device = flat.toDevice({ 6, 7 }, QRectF(0, 0, 100, 100));
    EXPECT_TRUE(std::isfinite(device.x()) && std::isfinite(device.y()));
    const QPointF user = CanvasScale(0, 0, 10, 10).toUser({ 3, 3 }, QRectF(0, 0, 0, 0));
    EXPECT_TRUE(std::isfinite(user.x()) && std::isfinite(user.y()));
}
}
