// The room's drawing under the map: an image placed by its two points lands on the page where
// its points say, turned the right way, and a page of a PDF drawing is rendered to pixels
// counted at the placement's resolution; without its PDF module, a PDF is an error that names
// the module's path.
#include "model/CanvasGridScale.h"
#include "model/SurveyRecord.h"
#include "scene/MapScene.h"
#include "scene/PageComposer.h"
#include "scene/PagePicture.h"
#include "scene/PdfModule.h"
#include "scene/PdfPageImage.h"
#include "scene/UnderlayImage.h"
#include "scene/UnderlayPainting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// The centre of the pixels within `tolerance` of `colour` in each channel; none when there are
// none.
std::optional<QPointF> centreOfColour(const QImage &image, QColor colour, int tolerance)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sumX = 0, sumY = 0;
    long count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            if (std::abs(qRed(p) - colour.red()) <= tolerance
                && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++count;
            }
        }
    }
    if (count == 0)
        return std::nullopt;
    return QPointF(sumX / count, sumY / count);
}

// A colour at `opacity` over white paper.
QColor overWhite(QColor colour, double opacity)
{
    const auto mix = [opacity](int channel) { return int(std::lround(255 - (255 - channel) * opacity)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// A survey of 4 × 3 intervals of 50 cm (200 × 150 cm) as the grid set-up records it.
std::unique_ptr<SurveyRecord> fourByThreeSurvey()
{
    auto survey = std::make_unique<SurveyRecord>();
    survey->PointCountX = 5.0;
    survey->PointCountY = 4.0;
    survey->MeshCountX = 4.0;
    survey->MeshCountY = 3.0;
    survey->MeshSpacingCm = 50.0;
    const CanvasGridScale scale = CanvasGridScale::forMeshCounts(4, 3);
    survey->CanvasScaleHeight = scale.height;
    survey->CanvasScaleWidth = scale.width;
    survey->CanvasScaleTop = scale.top;
    survey->CanvasScaleLeft = scale.left;
    survey->CanvasFontSize = 12.0;
    survey->DoseUnit = QStringLiteral("μSv/h");
    return survey;
}

class UnderlayDrawingTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(UnderlayDrawingTest, MarkedSpotsLandOnThePageWhereTheirPointsSay)
{
    // A 200 × 100 drawing with a blue spot at (150, 40) and a green one 50 pixels below it;
    // placement pixels count from the image's top-left corner, so each 6-pixel spot is centred
    // on its point.
    QImage drawing(200, 100, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        QPainter painter(&drawing);
        painter.fillRect(QRect(147, 37, 6, 6), QColor(0, 0, 255));
        painter.fillRect(QRect(147, 87, 6, 6), QColor(0, 160, 0));
    }
    ASSERT_TRUE(drawing.save(path("plan.png")));

    // The blue spot is typed at (100, 75) cm and the spot 100 pixels left of it at (100, −25) cm:
    // the image's X axis runs down the room, a quarter turn clockwise, 1 cm a pixel. The green
    // spot 50 pixels below the blue one then lies 50 cm to its left, at (50, 75) cm.
    auto survey = fourByThreeSurvey();
    PlanUnderlay underlay;
    underlay.fileName = path("plan.png");
    underlay.points[0] = { { 150, 40 }, { 100, 75 } };
    underlay.points[1] = { { 50, 40 }, { 100, -25 } };
    survey->Underlay = underlay;
    EXPECT_EQ(underlayProblem(underlay), QString());

    // The scene of the map window's layout, without levels.
    MapScene scene;
    scene.meshCountX = 4;
    scene.meshCountY = 3;
    scene.doseUnit = survey->DoseUnit;
    PagePicture page;
    page.setSurveyFontSize(12, 1);
    composePage(page, *survey, scene, MapPageOptions(), false);
    const QImage image = page.picture().renderImage();
    // 100 units a mesh interval of 50 cm: 2 units a cm.
    const struct {
        const char *name;
        QColor colour;
        QPointF placeCm;
    } spots[] = {
        { "blue", QColor(0, 0, 255), { 100, 75 } },
        { "green", QColor(0, 160, 0), { 50, 75 } },
    };
    for (const auto &spot : spots) {
        SCOPED_TRACE(spot.name);
        // Drawn at the default 40 % over the white paper.
        const std::optional<QPointF> found
            = centreOfColour(image, overWhite(spot.colour, PlanUnderlay::DefaultOpacityPercent / 100.0), 6);
        ASSERT_TRUE(found.has_value());
        const QPointF expected = page.picture().userToPixel(spot.placeCm * 2);
        EXPECT_NEAR(found->x(), expected.x(), 3);
        EXPECT_NEAR(found->y(), expected.y(), 3);
    }

    // Without the image the page is drawn without it, and the problem is named.
    QFile::remove(path("plan.png"));
    EXPECT_TRUE(underlayProblem(underlay).contains(QStringLiteral("見つかりません")));
    PagePicture without;
    without.setSurveyFontSize(12, 1);
    composePage(without, *survey, scene, MapPageOptions(), false);
    EXPECT_FALSE(centreOfColour(without.picture().renderImage(), overWhite(QColor(0, 0, 255), 0.4), 6));
}

TEST_F(UnderlayDrawingTest, PdfPageIsRenderedAtThePlacementResolution)
{
    // Two A6 pages; the second has a black square 1 inch from its left and top edges.
    {
        QPdfWriter writer(path("drawing.pdf"));
        writer.setPageSize(QPageSize(QPageSize::A6));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("1"));
        writer.newPage();
        painter.fillRect(QRectF(300, 300, 60, 60), Qt::black);
    }
    const UnderlayImage page = loadUnderlayImage(path("drawing.pdf"), 2);
    ASSERT_FALSE(page.isNull()) << page.error.toStdString();
    // A6 is 105 × 148 mm: 1240 × 1748 pixels at 300 dpi.
    EXPECT_NEAR(page.placementSize().width(), 1240, 2);
    EXPECT_NEAR(page.placementSize().height(), 1748, 2);
    const std::optional<QPointF> square = centreOfColour(page.image, Qt::black, 40);
    ASSERT_TRUE(square.has_value());
    EXPECT_NEAR(square->x() / page.pixelsPerPlacementPixel, 330, 2);
    EXPECT_NEAR(square->y() / page.pixelsPerPlacementPixel, 330, 2);

    // A page the file does not have, and a file that is no drawing, are named.
    EXPECT_TRUE(loadUnderlayImage(path("drawing.pdf"), 3).error.contains(QStringLiteral("3 ページ目")));
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();
    EXPECT_FALSE(loadUnderlayImage(path("junk.png"), 0).error.isEmpty());
}

TEST_F(UnderlayDrawingTest, PdfModuleIsLoadedOnlyFromTheFolderGiven)
{
    {
        QPdfWriter writer(path("drawing.pdf"));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("1"));
    }
    // The module the build made, copied into a folder of the test's own.
    const QString built = QStringLiteral(KELVO_BIN_DIR "/../lib/kelvo/") + PdfModuleInterface::FileName;
    ASSERT_TRUE(QDir().mkpath(path("modules")));
    ASSERT_TRUE(QFile::copy(built, path("modules/") + PdfModuleInterface::FileName));
    QString error;
    EXPECT_EQ(PdfModule(path("modules")).pageCount(path("drawing.pdf"), error), 1) << error.toStdString();

    ASSERT_TRUE(QDir().mkpath(path("junk")));
    QFile junk(path("junk/") + PdfModuleInterface::FileName);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a module");
    junk.close();

    // A folder without the module, a file that is no module, and a folder relative to the working
    // folder (which holds the module here) give an error naming the path tried, not a crash.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("modules")));
    struct Case {
        const char *name;
        QString folder;
        QString says;
    };
    for (const Case &c : { Case { "empty folder", path("empty"), QStringLiteral("が見つかりません") },
             Case { "not a module", path("junk"), QStringLiteral("を読み込めません") },
             Case { "relative folder", QStringLiteral("."), QStringLiteral("が見つかりません") } }) {
        SCOPED_TRACE(c.name);
        const PdfModule module(c.folder);
        EXPECT_FALSE(module.isLoaded());
        EXPECT_TRUE(module.error().startsWith(QStringLiteral("PDF を読む部品（")))
            << module.error().toStdString();
        EXPECT_TRUE(module.error().contains(c.says)) << module.error().toStdString();
        EXPECT_TRUE(module.error().contains(QDir::cleanPath(c.folder + "/" + PdfModuleInterface::FileName)));
        QString pageError;
        EXPECT_EQ(module.pageCount(path("drawing.pdf"), pageError), 0);
        EXPECT_EQ(pageError, module.error());
        EXPECT_TRUE(module.render(path("drawing.pdf"), 1, 300, 5000, pageError).image.isNull());
    }
    QDir::setCurrent(previous);
}

} // namespace
