// The evaluation on a picture: boundary lines where hand computation puts them, dashed on the
// annotation layer, the lines outside the measured range reported instead, the points, and the
// block of the page.
#include "scene/EvaluationDrawing.h"
#include "scene/CanvasPicture.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <vector>

namespace {

// Two by two measured points, 1 at the left edge rising linearly to 10 at the right: the
// factor-100 grid G(x, y) = 1 + 9·x/100. At 20 h/week and 13 weeks the 1.3 mSv/3月 line lies at
// 1300 / (20 × 13) = 5.0 μSv/h, so at x = (5 − 1) · 100 / 9 = 44.44; 250 μSv/3月 (0.962 μSv/h)
// lies below the range and 1 mSv/週 (50 μSv/h) above it.
class EvaluationDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int x = 0; x <= 100; ++x)
            for (int y = 0; y <= 100; ++y)
                values[std::size_t(x * 101 + y)] = 1 + 9.0 * x / 100;
        grid.fine = ConstGridView(values.data(), { 101, 101 }, 101, 1);
        grid.pointsX = 2;
        grid.pointsY = 2;
        grid.measuredMin = 1;
        grid.measuredMax = 10;
        evaluation.workloadPerWeek = 20;
        QString error;
        scale = EvaluationScale::of(evaluation, QStringLiteral("μSv/h"), error);
        ASSERT_TRUE(scale) << error.toStdString();
        // 1000 × 1000 layout pixels over −10 … 110: about 8 pixels a unit.
        picture.setLayoutSize(QSize(1000, 1000));
        picture.setScaleLeft(-10);
        picture.setScaleTop(-10);
        picture.setScaleWidth(120);
        picture.setScaleHeight(120);
        picture.clear();
    }

    std::vector<const CanvasPrimitive *> annotationsOf(bool (*which)(const CanvasPrimitive &)) const
    {
        std::vector<const CanvasPrimitive *> found;
        for (const CanvasPrimitive &p : picture.annotations())
            if (which(p))
                found.push_back(&p);
        return found;
    }

    std::vector<double> values = std::vector<double>(101 * 101);
    EvaluationGrid grid;
    DoseEvaluation evaluation;
    std::optional<EvaluationScale> scale;
    CanvasPicture picture;
};

TEST_F(EvaluationDrawingTest, TheControlledAreaLineLiesWhereHandComputationPutsItDashedAndLabelled)
{
    const std::vector<BoundaryTrace> outside
        = drawBoundaryLines(picture, evaluation, *scale, grid, EvaluationLook());

    double covered = 0;
    int dashes = 0;
    for (const CanvasPrimitive *p : annotationsOf(isBoundaryLinePrimitive)) {
        if (p->kind != CanvasPrimitiveKind::Polyline)
            continue;
        ++dashes;
        EXPECT_GE(p->lineWidth, 3); // heavier than the level curves
        const QPolygonF &dash = p->detail->rings.front();
        for (const QPointF &point : dash)
            EXPECT_NEAR(point.x(), 400.0 / 9, 1e-9);
        covered += QLineF(dash.front(), dash.back()).length();
    }
    // Dashes of 14 pixels and gaps of 7 over the 100 units of the line.
    EXPECT_GT(dashes, 20);
    EXPECT_NEAR(covered, 100 * 2.0 / 3, 5);

    const auto labels = annotationsOf(isBoundaryLinePrimitive);
    const auto label = std::find_if(labels.begin(), labels.end(),
        [](const CanvasPrimitive *p) { return p->kind == CanvasPrimitiveKind::HaloText; });
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->text(), QStringLiteral("管理区域境界 1.3 mSv/3月"));
    EXPECT_NEAR((*label)->from.x(), 400.0 / 9, 1e-6);
    EXPECT_DOUBLE_EQ(std::abs((*label)->detail->degrees), 90);

    // Nothing in the image, which later levels paint over.
    EXPECT_TRUE(
        std::none_of(picture.primitives().begin(), picture.primitives().end(), isBoundaryLinePrimitive));

    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[0].line.limit, StandardLimits::SiteBoundary);
    EXPECT_EQ(outside[0].placement, ThresholdPlacement::BelowRange);
    EXPECT_EQ(outside[1].line.limit, StandardLimits::RoomWall);
    EXPECT_EQ(outside[1].placement, ThresholdPlacement::AboveRange);
    EXPECT_EQ(outsideRangeReport(outside[0], QStringLiteral("μSv/h")),
        QStringLiteral("敷地境界・居住区域 250 μSv/3月 (0.962 μSv/h) は測定範囲外です"));
}

TEST_F(EvaluationDrawingTest, LinesSwitchedOffOrWithoutWorkloadAreNotDrawnButThePointsAre)
{
    evaluation.lines[0].shown = false;
    evaluation.points.push_back({ QStringLiteral("扉"), 30, 60, 1, StandardLimits::ControlledArea });
    drawEvaluation(picture, evaluation, scale, grid, EvaluationLook());
    EXPECT_TRUE(annotationsOf(isBoundaryLinePrimitive).empty());

    picture.clear();
    evaluation.lines[0].shown = true;
    drawEvaluation(picture, evaluation, std::nullopt, grid, EvaluationLook());
    EXPECT_TRUE(annotationsOf(isBoundaryLinePrimitive).empty());
    const auto point = annotationsOf(isEvaluationPointPrimitive);
    const auto ring = std::find_if(point.begin(), point.end(),
        [](const CanvasPrimitive *p) { return p->kind == CanvasPrimitiveKind::Circle; });
    ASSERT_NE(ring, point.end());
    EXPECT_EQ((*ring)->from, QPointF(30, 60));
    EXPECT_TRUE(std::any_of(point.begin(), point.end(), [](const CanvasPrimitive *p) {
        return p->kind == CanvasPrimitiveKind::HaloText && p->text() == QStringLiteral("扉")
            && p->from.x() > 30;
    }));
}

TEST_F(EvaluationDrawingTest, RemovingThePointsKeepsTheLinesAndTheOtherAnnotations)
{
    evaluation.points.push_back({ QStringLiteral("扉"), 30, 60, 1, StandardLimits::ControlledArea });
    picture.setLayer(CanvasPicture::Layer::Annotations);
    picture.drawCircle({ 0, 0 }, 6, Qt::black); // a measured point's mark
    drawEvaluation(picture, evaluation, scale, grid, EvaluationLook());

    removeEvaluationPoints(picture);
    EXPECT_TRUE(annotationsOf(isEvaluationPointPrimitive).empty());
    EXPECT_FALSE(annotationsOf(isBoundaryLinePrimitive).empty());
    removeEvaluation(picture);
    ASSERT_EQ(picture.annotations().size(), 1u);
    EXPECT_EQ(picture.annotations()[0].color, QColor(Qt::black));
}

TEST_F(EvaluationDrawingTest, TheBlockWritesItsRowsInOrderInsideItsArea)
{
    evaluation.points.push_back({ QStringLiteral("操作者位置"), 50, 50, 1, StandardLimits::ControlledArea });
    QString error;
    const std::optional<EvaluationBlock> block
        = EvaluationBlock::compose(evaluation, QStringLiteral("μSv/h"), 1, 10, { 5.5 }, error);
    ASSERT_TRUE(block) << error.toStdString();
    const QRectF area(0, 20, 100, 80);
    const std::vector<BlockLine> lines = evaluationBlockLines(picture, *block, area.width(), 6);
    ASSERT_EQ(writeBlockLines(picture, lines, 0, area, 6), lines.size());
    double height = 0;
    for (const BlockLine &line : lines)
        height += line.height;
    picture.setFontSize(6); // to measure the texts as they were written

    std::vector<QString> texts;
    double bottom = area.top();
    // Written above the image, where a changed evaluation replaces it.
    for (const CanvasPrimitive &p : picture.annotations()) {
        if (p.kind != CanvasPrimitiveKind::Text)
            continue;
        texts.push_back(p.text());
        EXPECT_GE(p.from.x(), area.left());
        EXPECT_LE(p.from.x() + picture.textSize(p.text()).width(), area.right() + 1e-9)
            << p.text().toStdString();
        bottom = std::max(bottom, p.from.y() + picture.textSize(p.text()).height());
    }
    EXPECT_NEAR(height, bottom - area.top(), 1e-9);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), block->workload.left(texts.front().size()));
    for (const QString &cell : { QStringLiteral("評価点"), QStringLiteral("操作者位置"),
             QStringLiteral("超過"), QStringLiteral("5.50 μSv/h") })
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell.toStdString();
}

TEST_F(EvaluationDrawingTest, TheBlockStopsAtTheFirstLineThatDoesNotFitAndGoesOnFromIt)
{
    evaluation.points.push_back({ QStringLiteral("操作者位置"), 50, 50, 1, StandardLimits::ControlledArea });
    QString error;
    const std::optional<EvaluationBlock> block
        = EvaluationBlock::compose(evaluation, QStringLiteral("μSv/h"), 1, 10, { 5.5 }, error);
    ASSERT_TRUE(block) << error.toStdString();
    const std::vector<BlockLine> lines = evaluationBlockLines(picture, *block, 100, 6);
    ASSERT_GE(lines.size(), 3u);
    // Room for exactly the first two lines: nothing is written in part or below the area.
    const QRectF area(0, 20, 100, lines[0].height + lines[1].height + lines[2].height / 2);
    EXPECT_EQ(writeBlockLines(picture, lines, 0, area, 6), 2u);
    const std::size_t written = picture.annotations().size();
    EXPECT_EQ(written, lines[0].cells.size() + lines[1].cells.size());
    // The rest goes on from the third line.
    EXPECT_EQ(writeBlockLines(picture, lines, 2, QRectF(0, 0, 100, 1000), 6), lines.size());
    std::size_t cells = 0;
    for (const BlockLine &line : lines)
        cells += line.cells.size();
    EXPECT_EQ(picture.annotations().size(), cells);
}

} // namespace

namespace {

TEST_F(EvaluationDrawingTest, ALineWithoutRoomForItsCaptionCarriesAKeyForTheLegend)
{
    // Type so large that the caption cannot lie anywhere along the line inside the grid.
    EvaluationLook look;
    look.fontSize = 80;
    std::vector<BoundaryLine> keyed;
    drawBoundaryLines(picture, evaluation, *scale, grid, look, &keyed);

    ASSERT_EQ(keyed.size(), 1u);
    EXPECT_EQ(keyed.front().limit, StandardLimits::ControlledArea);
    QStringList texts;
    for (const CanvasPrimitive *p : annotationsOf(isBoundaryLinePrimitive))
        if (p->kind == CanvasPrimitiveKind::HaloText)
            texts << p->text();
    EXPECT_EQ(texts, QStringList { boundaryKey(0) });
    EXPECT_EQ(boundaryKey(0), QStringLiteral("①"));
    EXPECT_EQ(boundaryKey(2), QStringLiteral("③"));
}

} // namespace
