/*
 * Tests how a plan image is placed under the survey. SimilarityTransform is built from two
 * image-to-room point pairs, and PlanUnderlay is placed and turned. Survey and provisional files
 * write an underlay section after their other lines and read it back. keepUnderlayBeside copies
 * the image next to the survey file.
 */
#include "FileTestSupport.h"

#include "model/PlanUnderlay.h"
#include "model/ProvisionalFile.h"
#include "model/SimilarityTransform.h"
#include "model/SurveyDataFile.h"
#include "model/UnderlayFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>

namespace {

using namespace filetest;

// Compares each coordinate on its own within 1e-9, so rounding in the computed rotation passes
// while any real misplacement fails.
void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(SimilarityTransformTest, TwoPointsGiveScaleRotationAndOffset)
{
    struct Case {
        const char *name;
        QPointF from1, to1, from2, to2;
        double scale, degrees;
        QPointF probe, probeTo; // a third point and where it must land
    };
    // In "scale and offset" the image points lie 100 apart and the room points 200 apart, giving
    // scale 2 with no turn. The probe (10, 60), 50 below the first image point, must land 100
    // below (100, 200), at (100, 300). In the quarter turn the image X axis maps onto room +Y at
    // scale 3, so image (0, 10) lands at (-30, 0).
    const Case cases[] = {
        { "pure scale", { 0, 0 }, { 0, 0 }, { 100, 0 }, { 50, 0 }, 0.5, 0, { 40, 60 }, { 20, 30 } },
        { "scale and offset", { 10, 10 }, { 100, 200 }, { 110, 10 }, { 300, 200 }, 2, 0, { 10, 60 },
            { 100, 300 } },
        // A quarter turn clockwise on screen (Y down): the image's X axis runs down the room.
        { "scale and a quarter turn", { 0, 0 }, { 0, 0 }, { 10, 0 }, { 0, 30 }, 3, 90, { 0, 10 },
            { -30, 0 } },
        { "scale and 30 degrees", { 0, 0 }, { 5, 5 }, { 2, 0 }, { 5 + std::sqrt(3.0), 6 }, 1, 30, { 0, 2 },
            { 4, 5 + std::sqrt(3.0) } },
        // The second point given first: the same placement.
        { "flipped order", { 110, 10 }, { 300, 200 }, { 10, 10 }, { 100, 200 }, 2, 0, { 10, 60 },
            { 100, 300 } },
        { "half turn", { 0, 0 }, { 0, 0 }, { 1, 0 }, { -4, 0 }, 4, 180, { 0, 1 }, { 0, -4 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = SimilarityTransform::fromTwoPoints(c.from1, c.to1, c.from2, c.to2);
        ASSERT_TRUE(t.has_value());
        expectNear(t->map(c.from1), c.to1);
        expectNear(t->map(c.from2), c.to2);
        expectNear(t->map(c.probe), c.probeTo);
        EXPECT_NEAR(t->scale(), c.scale, 1e-12);
        EXPECT_NEAR(t->rotationDegrees(), c.degrees, 1e-9);
    }
}

TEST(SimilarityTransformTest, PointsThatTellNoScaleAreRefused)
{
    // The same spot on the image twice, or two spots typed at the same place.
    EXPECT_FALSE(SimilarityTransform::fromTwoPoints({ 5, 5 }, { 0, 0 }, { 5, 5 }, { 100, 0 }).has_value());
    EXPECT_FALSE(SimilarityTransform::fromTwoPoints({ 0, 0 }, { 7, 7 }, { 100, 0 }, { 7, 7 }).has_value());
    PlanUnderlay underlay;
    // Each pair is the image point, then the room point. Both image points here are (3, 4), so
    // placement has no length to scale by and gives no value.
    underlay.points[0] = { { 3, 4 }, { 10, 10 } };
    underlay.points[1] = { { 3, 4 }, { 90, 10 } };
    EXPECT_FALSE(underlay.placement().has_value());
}

TEST(SimilarityTransformTest, TurningTheUnderlayKeepsItsFirstPointAndScale)
{
    PlanUnderlay underlay;
    underlay.points[0] = { { 0, 0 }, { 50, 50 } };
    underlay.points[1] = { { 200, 0 }, { 150, 50 } };
    // The image points lie 200 apart and the room points 100 apart, a scale of 0.5. Turning by 1.5
    // degrees must add exactly that to the rotation, keep 0.5, and leave image (0, 0) on room (50,
    // 50).
    const PlanUnderlay turned = turnedUnderlay(underlay, 1.5);
    const auto before = underlay.placement();
    const auto after = turned.placement();
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(after->rotationDegrees() - before->rotationDegrees(), 1.5, 1e-9);
    EXPECT_NEAR(after->scale(), before->scale(), 1e-12);
    expectNear(after->map({ 0, 0 }), { 50, 50 });
}

// Each test gets a fresh QTemporaryDir, removed with the fixture. path joins a UTF-8 name onto it,
// so a name with a slash reaches a subfolder.
class UnderlayFileTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The placement has a non-ASCII file name, page 2, fractional coordinates and a negative room
    // X, so the written section shows how each kind of number is spelled.
    static PlanUnderlay placedPlan()
    {
        PlanUnderlay underlay;
        underlay.fileName = QStringLiteral("診療室-平面図.pdf");
        underlay.page = 2;
        underlay.points[0] = { { 120.5, 80 }, { -30, 0 } };
        underlay.points[1] = { { 1830, 95.25 }, { 620.5, 12.75 } };
        underlay.opacityPercent = 55;
        return underlay;
    }

    QTemporaryDir dir;
};

TEST_F(UnderlayFileTest, SurveyAndProvisionalFileKeepTheUnderlayAfterTheirLastLine)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("平面図付き"));
    ASSERT_TRUE(SurveyDataFile::write(*record, path("plain.kvd")).ok());
    const QByteArray plain = fileBytes(path("plain.kvd"));

    record->Underlay = placedPlan();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QByteArray with = fileBytes(path("with.kvd"));
    ASSERT_TRUE(with.startsWith(plain));
    // The section is the heading, version 1, the file name and the page. Then come image X, image
    // Y, room X and room Y of the first point and of the second, and last the opacity.
    // Non-negative numbers carry a leading space and every number a trailing one, as "-30 " shows.
    EXPECT_EQ(with.mid(plain.size()),
        shiftJisLines({ QStringLiteral("[平面図]"), " 1 ", QStringLiteral("診療室-平面図.pdf"), " 2 ",
            " 120.5 ", " 80 ", "-30 ", " 0 ", " 1830 ", " 95.25 ", " 620.5 ", " 12.75 ", " 55 " }));

    // Read back, the underlay's name is taken relative to the folder of the file it came from,
    // and the file is written again as it was.
    auto loaded = freshRecord();
    const FileResult read = SurveyDataFile::read(*loaded, path("with.kvd"));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_TRUE(loaded->Underlay.has_value());
    EXPECT_EQ(*loaded->Underlay, placedPlan());
    EXPECT_EQ(loaded->Underlay->imagePath(), path("診療室-平面図.pdf"));
    ASSERT_TRUE(SurveyDataFile::write(*loaded, path("again.kvd")).ok());
    EXPECT_EQ(fileBytes(path("again.kvd")), with);

    // A file without the section leaves the survey without an underlay.
    ASSERT_TRUE(SurveyDataFile::read(*loaded, path("plain.kvd")).ok());
    // The record read here still holds the underlay from with.kvd, so read must reset the underlay
    // rather than keep the earlier one.
    EXPECT_FALSE(loaded->Underlay.has_value());

    record->Measured.clear(2, 2);
    ASSERT_TRUE(ProvisionalFile::write(*record, QStringLiteral("途中"), path("with.temp")).ok());
    auto provisional = freshRecord();
    ASSERT_TRUE(ProvisionalFile::read(*provisional, path("with.temp")).ok());
    ASSERT_TRUE(provisional->Underlay.has_value());
    EXPECT_EQ(*provisional->Underlay, placedPlan());
}

TEST_F(UnderlayFileTest, BrokenSectionIsRefusedNamingItsLine)
{
    auto record = freshRecord();
    fillTwoByTwo(*record, QStringLiteral("平面図付き"));
    record->Underlay = placedPlan();
    ASSERT_TRUE(SurveyDataFile::write(*record, path("with.kvd")).ok());
    const QList<QByteArray> lines = linesOf(fileBytes(path("with.kvd")));
    const int section = 72; // first line after the levels
    struct Case {
        const char *name;
        int line;
        QByteArray text;
        const char *error;
    };
    const Case cases[] = {
        { "an unknown version", section + 1, " 2 ", "74 行目" },
        { "a negative page", section + 3, "-1 ", "76 行目" },
        { "a pixel that is no number", section + 4, "abc", "77 行目" },
        { "an opacity above 100 %", section + 12, " 101 ", "85 行目" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> changed = lines;
        changed[c.line] = c.text;
        auto loaded = freshRecord();
        // parse reads the changed bytes directly, without a file, and must fail with an error
        // naming the one replaced line.
        const FileResult result = SurveyDataFile::parse(*loaded, joined(changed));
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.error))) << result.error.toStdString();
    }
}

TEST_F(UnderlayFileTest, ImageIsCopiedBesideTheSurveyFile)
{
    QDir(dir.path()).mkdir(QStringLiteral("drawings"));
    writeBytes(path("drawings/Room A.PNG"), "png bytes");
    PlanUnderlay underlay;
    underlay.fileName = path("drawings/Room A.PNG");

    // The copy is named from the survey file's base name plus a fixed suffix, with the extension
    // in lower case, so "Room A.PNG" becomes a .png file. fileName becomes that bare name, which
    // imagePath resolves beside the survey file.
    const FileResult copied = keepUnderlayBeside(underlay, path("第1撮影室.kvd"));
    ASSERT_TRUE(copied.ok()) << copied.error.toStdString();
    EXPECT_EQ(underlay.fileName, QStringLiteral("第1撮影室-平面図.png"));
    EXPECT_EQ(underlay.imagePath(), path("第1撮影室-平面図.png"));
    EXPECT_EQ(fileBytes(path("第1撮影室-平面図.png")), QByteArray("png bytes"));

    // Saved again under the same name, the copy is kept as it is.
    EXPECT_TRUE(keepUnderlayBeside(underlay, path("第1撮影室.kvd")).ok());
    EXPECT_EQ(underlay.fileName, QStringLiteral("第1撮影室-平面図.png"));

    // A missing image leaves the underlay as it was and says so.
    PlanUnderlay missing;
    missing.fileName = path("drawings/none.png");
    const FileResult refused = keepUnderlayBeside(missing, path("x.kvd"));
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("見つかりません")));
    EXPECT_EQ(missing.fileName, path("drawings/none.png"));
}

} // namespace
