// The room's drawing in the windows: placed by two clicks and four numbers in its dialog, laid
// under the map, copied beside the survey file when the survey is saved, and said once when a
// survey is opened without it.
#include "Controls.h"
#include "MapTestSupport.h"

#include "model/SurveyDataFile.h"
#include "ui/Canvas.h"
#include "windows/files/OpenSavedSurvey.h"
#include "windows/underlay/UnderlayDialog.h"
#include "windows/underlay/UnderlayImageView.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// A 400 × 200 drawing, white with a black frame.
QImage plainDrawing()
{
    QImage drawing(400, 200, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    for (int x = 0; x < 400; ++x)
        drawing.setPixel(x, 0, qRgb(0, 0, 0));
    return drawing;
}

// A click on the drawing at placement pixel `pixel`, then its place typed.
void placePoint(UnderlayDialog &dialog, int k, QPointF pixel, const char *x, const char *y)
{
    QTest::mouseClick(&dialog.view(), Qt::LeftButton, {}, dialog.view().widgetPoint(pixel).toPoint());
    const QByteArray number = QByteArray::number(k);
    QTest::keyClicks(control<QLineEdit>(dialog, ("PlaceX" + number).constData()), QString::fromUtf8(x));
    QTest::keyClicks(control<QLineEdit>(dialog, ("PlaceY" + number).constData()), QString::fromUtf8(y));
}

TEST(UnderlayDialogTest, TwoClickedPointsAndTheirPlacesGiveTheScaleAndTheTurn)
{
    PlanUnderlay start;
    start.fileName = QStringLiteral("plan.png");
    UnderlayDialog dialog(plainDrawing(), 1, start);
    dialog.show();
    QPushButton *ok = control<QPushButton>(dialog, "OkButton");
    QLabel *result = control<QLabel>(dialog, "ResultLabel");
    EXPECT_FALSE(ok->isEnabled());

    // 200 pixels across the drawing are 100 cm of the room: half a cm a pixel, no turn.
    placePoint(dialog, 1, { 100, 50 }, "0", "0");
    EXPECT_FALSE(ok->isEnabled());
    placePoint(dialog, 2, { 300, 50 }, "100", "0");
    ASSERT_TRUE(ok->isEnabled());
    EXPECT_EQ(result->text(), QStringLiteral("縮尺 0.5 cm/画素　回転 0.00°"));
    ASSERT_TRUE(dialog.underlay());
    EXPECT_NEAR(dialog.underlay()->points[0].pixel.x(), 100, 1);
    EXPECT_NEAR(dialog.underlay()->points[1].pixel.x(), 300, 1);
    EXPECT_EQ(dialog.underlay()->opacityPercent, PlanUnderlay::DefaultOpacityPercent);

    // A small turn added, the opacity set: both in the placement.
    control<QDoubleSpinBox>(dialog, "TurnBox")->setValue(1.5);
    control<QSpinBox>(dialog, "OpacityBox")->setValue(70);
    const std::optional<PlanUnderlay> turned = dialog.underlay();
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->placement()->rotationDegrees(), 1.5, 0.01);
    EXPECT_EQ(turned->opacityPercent, 70);
    EXPECT_EQ(turned->fileName, QStringLiteral("plan.png"));

    // The second point typed where the first is: nothing to place, and said.
    QLineEdit *secondX = control<QLineEdit>(dialog, "PlaceX2");
    secondX->setText(QStringLiteral("0"));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(result->text().contains(QStringLiteral("同じ位置")));

    // Begun again: no points at all.
    QTest::mouseClick(control<QPushButton>(dialog, "RedoButton"), Qt::LeftButton);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dialog.underlay());
    EXPECT_TRUE(control<QLineEdit>(dialog, "PlaceX1")->text().isEmpty());
}

class UnderlayWindowTest : public MapWindowTest {
protected:
    void SetUp() override
    {
        MapWindowTest::SetUp();
        setUpSurvey(3, 3, 1, 10);
        Survey().MeshSpacingCm = 50.0;
        Survey().Underlay.reset();
        form.showSurvey(Survey(), MapShowOptions::afterInputCompletion());
        dialogs->messages.clear();
    }
    void TearDown() override
    {
        Survey().Underlay.reset();
        MapWindowTest::TearDown();
    }

    static int placedImages(const CanvasPicture &picture)
    {
        const auto &drawn = picture.primitives();
        return int(std::count_if(drawn.begin(), drawn.end(),
            [](const CanvasPrimitive &p) { return p.kind == CanvasPrimitiveKind::PlacedImage; }));
    }

    Canvas &map() const { return *control<Canvas>(form, "Picture1"); }

    Form5 &form = Form5::instance();
};

TEST_F(UnderlayWindowTest, DrawingLoadedInTheMapWindowLiesUnderTheMapAndTravelsWithTheSavedSurvey)
{
    QDir().mkdir(QStringLiteral("図面"));
    ASSERT_TRUE(plainDrawing().save(QStringLiteral("図面/room.png")));
    dialogs->fileAnswers.push_back(QDir::current().filePath(QStringLiteral("図面/room.png")));
    // The placement dialog, answered as a user would: two points, then OK.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<UnderlayDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        placePoint(*dialog, 1, { 0, 0 }, "-50", "-50");
        placePoint(*dialog, 2, { 400, 0 }, "150", "-50");
        QTest::mouseClick(control<QPushButton>(*dialog, "OkButton"), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(form, "UnderlayLoadButton"), Qt::LeftButton);
    ASSERT_TRUE(Survey().Underlay);
    EXPECT_EQ(placedImages(map().picture()), 1);
    EXPECT_EQ(Survey().Window.MapSaved.toInt(), 0);

    // Saved, the drawing lies beside the survey file, which names it from there.
    dialogs->fileAnswers.push_back(QDir::current().filePath(QStringLiteral("第1室.kvd")));
    form.Command15_Click();
    EXPECT_TRUE(QFile::exists(QStringLiteral("第1室-平面図.png")));
    auto reopened = std::make_unique<SurveyRecord>();
    ASSERT_TRUE(SurveyDataFile::read(*reopened, QStringLiteral("第1室.kvd")).ok());
    ASSERT_TRUE(reopened->Underlay);
    EXPECT_EQ(reopened->Underlay->fileName, QStringLiteral("第1室-平面図.png"));
    EXPECT_EQ(reopened->Underlay->points, Survey().Underlay->points);
}

TEST_F(UnderlayWindowTest, SurveyWhoseDrawingIsMissingOpensWithoutItAndSaysSoOnce)
{
    PlanUnderlay gone;
    gone.fileName = QStringLiteral("消えた-平面図.png");
    gone.points[0] = { { 0, 0 }, { 0, 0 } };
    gone.points[1] = { { 100, 0 }, { 100, 0 } };
    Survey().Underlay = gone;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            Survey().MeasuredDose[i][j] = double(i + j);
    ASSERT_TRUE(SurveyDataFile::write(Survey(), QStringLiteral("消えた.kvd")).ok());
    Survey().Underlay.reset();

    ASSERT_TRUE(OpenSavedSurvey(QDir::current().filePath(QStringLiteral("消えた.kvd"))));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].text.contains(QStringLiteral("消えた-平面図.png")));
    EXPECT_EQ(placedImages(map().picture()), 0);
    // The survey keeps naming its drawing, so that it shows again once the file is back.
    ASSERT_TRUE(Survey().Underlay);
    EXPECT_EQ(Survey().Underlay->fileName, gone.fileName);
}

} // namespace
